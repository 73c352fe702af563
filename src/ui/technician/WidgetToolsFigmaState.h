#pragma once

#include "support/time/Scheduler.h"
#include "ui/kit/ViewState.h"

#include <QObject>
#include <QQmlEngine>
#include <QSizeF>
#include <QUrl>

#include <memory>

namespace gs {

class EventBusSubscriber;

// The design overlay over the whole application: the Figma picture laid over a phone-wide column of
// the content, with its offset and opacity controls. The plus and minus buttons nudge the picture on a
// short press and keep moving it while held. Uses ToolsFigma, ToolsEventBus, Scheduler and AppPaths.
class WidgetToolsFigmaState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(double columnWidth READ columnWidth CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY changed)
    Q_PROPERTY(QUrl imageSource READ imageSource NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(double topOffset READ topOffset WRITE setTopOffset NOTIFY offsetChanged)
    Q_PROPERTY(double alpha READ alpha WRITE setAlpha NOTIFY changed)
    Q_PROPERTY(QString alphaText READ alphaText NOTIFY changed)
    Q_PROPERTY(bool isPanelShown READ isPanelShown WRITE setPanelShown NOTIFY changed)

public:
    // The phone-wide column the application content takes under the overlay.
    static constexpr double kColumnWidth = 390;
    double columnWidth() const { return kColumnWidth; }
    static constexpr double kMinOffset = -2000;
    static constexpr double kMaxOffset = 4000;
    static constexpr Milliseconds kHoldDelay{500};
    static constexpr Milliseconds kRepeatPeriod{15};

    explicit WidgetToolsFigmaState(QObject* parent = nullptr);
    ~WidgetToolsFigmaState() override;

    bool enabled() const;
    bool isLoading() const;
    bool hasImage() const;
    QUrl imageSource() const { return m_imageSource; }
    QString errorText() const;
    double topOffset() const { return m_topOffset; }
    void setTopOffset(double offset);
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    QString alphaText() const;
    bool isPanelShown() const { return m_isPanelShown; }
    void setPanelShown(bool shown);

    // direction: +1 for plus (the picture goes down), -1 for minus.
    Q_INVOKABLE void press(int direction);
    Q_INVOKABLE void release();
    // The sizes of the screens follow the content's column while the overlay shows, as on the phone
    // the picture was drawn for, and the window again once it goes.
    Q_INVOKABLE void followContent(QSizeF size, double devicePixelRatio);

Q_SIGNALS:
    void offsetChanged();

private:
    void onFigmaUpdate();

    std::shared_ptr<EventBusSubscriber> m_figmaSubscription;
    QUrl m_imageSource;
    int m_pictureNumber = 0;
    double m_topOffset = 0;
    double m_alpha = 0.7;
    bool m_isPanelShown = true;
    int m_direction = 0;
    bool m_scalesContent = false;
    TimerHandle m_pressTimer;
    TimerHandle m_repeatTimer;
};

} // namespace gs
