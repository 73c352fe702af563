#pragma once

#include "support/logger/FileSource.h"
#include "support/logger/LogEvent.h"

#include <optional>

namespace gs {

struct FileLimits {
    int maxLineLength = 5000;
    int maxRows = 500;
    double trimPart = 0.2;
};

// Appends each line to "app_logs.txt" and cuts the file back to its newest rows when it grows too long.
class LimitedFileOutput final : public LogOutput {
public:
    LimitedFileOutput(QString documentsDir, FileLimits limits) : m_dir(std::move(documentsDir)), m_limits(limits) {}

    void output(const OutputEvent& event) override;
    const FileLimits& limits() const { return m_limits; }

    static constexpr const char* kFileName = "app_logs.txt";

private:
    void waitForFileIfNeed();
    void trimIfNeed();

    QString m_dir;
    FileLimits m_limits;
    std::optional<FileSource> m_source;
    bool m_openingDone = false;
};

} // namespace gs
