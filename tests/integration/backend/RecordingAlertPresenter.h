/*
 * Stands in for the alert display in tests: showAlert appends to a public vector, which tests read
 * directly or through messages(), a fresh list of the texts alone. Nothing here clears the record.
 */
#pragma once

#include "support/ui/AlertPresenter.h"

#include <QStringList>

#include <vector>

namespace gs::test {

// Keeps every alert the program shows, in order.
class RecordingAlertPresenter final : public AlertPresenter {
public:
    struct Alert {
        QString message;
        bool isError;
        QString debugMessage;
    };

    void showAlert(const QString& message, bool isError, const QString& debugMessage) override {
        alerts.push_back({message, isError, debugMessage});
    }
    QStringList messages() const {
        QStringList list;
        for (const Alert& alert : alerts) list << alert.message;
        return list;
    }

    std::vector<Alert> alerts;
};

} // namespace gs::test
