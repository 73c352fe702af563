#include "platform/StopRequests.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <windows.h>

namespace gs {

namespace {

BOOL WINAPI onConsoleControl(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    // Posting to the main thread's loop is safe from any thread.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    return TRUE;
}

} // namespace

void quitOnStopRequests() { SetConsoleCtrlHandler(onConsoleControl, TRUE); }

} // namespace gs
