/*
 * Wraps GS_PROGRAM_VERSION, which must be a string literal, in a QString.
 */
#include "config/ProgramVersion.h"

namespace gs {

QString programVersion() { return QStringLiteral(GS_PROGRAM_VERSION); }

} // namespace gs
