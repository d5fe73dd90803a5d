namespace gridbench_test {}
