#include "main/Program.h"
#include "ui/probes/WindowProbes.h"

// The program with the probes its environment asks for, which the program itself does not carry.
int main(int argc, char* argv[]) { return gs::runProgram(argc, argv, gs::attachWindowProbes); }
