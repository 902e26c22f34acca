#include "app/sokol_main.h"

int main(int argc, char* argv[]) { return runApp(sokol_main(argc, argv)); }
