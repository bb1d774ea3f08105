#include "platform/linux/shell.h"

int main(int argc, char** argv) { return purrloft::runShell(argc, argv); }
