#pragma once

#include "ui/kit/EndlessPager.h"
#include "ui/kit/ViewState.h"

#include <QQmlEngine>
#include <QSizeF>
#include <QStringList>
#include <QUrl>
#include <QVariant>

namespace gs {

// The idle slideshow: an endless pager over the usable greeting images that moves on by itself every
// 6 seconds, and drops an image for good once it fails to load. The pager reports its position in
// pages; the state asks it to jump or to move on. Uses ServiceAppContext.
class WidgetIdleState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    // Off while the slideshow is not on screen: no images, no loading, no timer.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY changed)
    Q_PROPERTY(QStringList images READ images NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    // Pages of the pager: as good as endless while there is an image.
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    Q_PROPERTY(double pagePosition READ pagePosition WRITE setPagePosition NOTIFY pagePositionChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)

public:
    static constexpr int kPageCount = 1000000;

    explicit WidgetIdleState(QObject* parent = nullptr);

    bool active() const { return m_active; }
    void setActive(bool active);
    QStringList images() const;
    int count() const { return static_cast<int>(images().size()); }
    int pageCount() const { return count() > 0 ? kPageCount : 0; }
    double pagePosition() const { return m_pager.position(); }
    void setPagePosition(double position);
    int currentIndex() const { return m_pager.currentIndex(); }

    // The greeting image of a page, and how the pager loads a greeting image: not before the page has a
    // size, since an unsized picture would be decoded whole.
    Q_INVOKABLE QString imageUrl(int page) const;
    Q_INVOKABLE QUrl sourceOf(const QString& url, QSizeF pageSize) const;
    // A picture could not be shown: by a page (`byPage`) or by the preloading loader.
    Q_INVOKABLE void imageFailed(const QString& url, bool byPage);
    // What the slideshow's debug overlay shows: a payload with no entries, titled by this type.
    Q_INVOKABLE QVariant debugPayload() const;

Q_SIGNALS:
    void pagePositionChanged();
    void currentIndexChanged();
    void jumpRequested(int page);
    void moveRequested(int page);
    // An image left the slideshow; the home screen chooses its view again.
    void imageDropped();

private:
    void refresh(const AppContext& context) override;

    bool m_active = false;
    EndlessPager m_pager;
};

} // namespace gs
