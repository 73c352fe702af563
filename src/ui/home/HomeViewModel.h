#pragma once

#include <QObject>
#include <QQmlEngine>

#include <memory>

namespace gs {

class EventBusSubscriber;

// Base of the home screen's view models: their outputs are read from the current context and design,
// so one `changed` on every context, design or display-scale change refreshes every binding.
class HomeViewModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit HomeViewModel(QObject* parent = nullptr);
    ~HomeViewModel() override;

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<EventBusSubscriber> m_contextSubscription;
};

} // namespace gs
