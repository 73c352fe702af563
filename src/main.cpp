#include "main/Program.h"

int main(int argc, char* argv[]) { return gs::runProgram(argc, argv); }
