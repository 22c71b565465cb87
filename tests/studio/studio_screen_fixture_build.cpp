// The dress-up screen's fixture, built into this test program as well.
#include "dressup/studio_screen_fixture.cpp"
