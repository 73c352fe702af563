#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace gs {

// Downloaded pictures on disk, one file per URL, so a picture shown once is shown again without
// the network (also after a restart). The folder keeps to a budget: the pictures written longest ago
// leave first.
class ImageDiskCache {
public:
    static constexpr qint64 kBudgetBytes = 256 * 1024 * 1024;

    explicit ImageDiskCache(QString directory, qint64 budgetBytes = kBudgetBytes)
        : m_directory(std::move(directory)), m_budgetBytes(budgetBytes) {}

    // A file bigger than any picture was not written here and is not read.
    std::optional<QByteArray> read(const QUrl& url) const;
    // Written through a temporary file, so a reader never sees half a picture.
    void write(const QUrl& url, const QByteArray& bytes) const;
    void remove(const QUrl& url) const;

private:
    QString fileFor(const QUrl& url) const;
    void keepToBudget() const;

    QString m_directory;
    qint64 m_budgetBytes;
};

} // namespace gs
