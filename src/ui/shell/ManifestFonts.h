#pragma once

#include <QStringList>

namespace gs {

// Registers the fonts the font manifest packages with the program (the toast's "Roboto"), as the
// toolkit does before the first frame. Returns the families registered; a broken manifest or font
// file is logged and skipped, so the window still opens.
QStringList registerManifestFonts();

} // namespace gs
