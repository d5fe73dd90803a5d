#include "record_section_fixture.h"
