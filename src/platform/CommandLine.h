#pragma once

#include <QStringList>

namespace gs {

// The arguments after the program's name, as they were typed. On Windows `argv` is decoded with the
// ANSI code page, which turns letters outside it into "?", so the wide command line is read there instead.
QStringList commandLineArguments(int argc, char* argv[]);

} // namespace gs
