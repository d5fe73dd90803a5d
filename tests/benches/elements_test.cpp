namespace elements_test {}
