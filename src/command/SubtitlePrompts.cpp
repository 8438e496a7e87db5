// What the command build shows the user while it runs: alerts and the window
// that waits for a subtitle extraction. Only used when no hook replaces them.
#include "command/EncodeFunctions.h"
#include "command/SubtitleExtraction.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>

#include <memory>

namespace EncodeFunctions {

namespace {
bool hasWidgets() { return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr; }
// Nobody could close a box on the offscreen platform: headless runs log instead.
bool canAsk() { return hasWidgets() && QGuiApplication::platformName() != QLatin1String("offscreen"); }
} // namespace

void showAlert(const QString &text)
{
    if (alertHook) {
        alertHook(text);
        return;
    }
    if (!canAsk()) {
        qWarning("%s", qPrintable(text));
        return;
    }
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

ExtractionWait defaultExtractionWait()
{
    if (!hasWidgets())
        return {};
    // The window appears only for runs that take a noticeable time. Until then
    // no input is handled, so nothing can start another build meanwhile; once
    // it is up it is application-modal and only its Cancel button answers.
    auto dialog = std::make_shared<std::unique_ptr<QProgressDialog>>();
    return [dialog](qint64 elapsedMs) {
        if (!*dialog && elapsedMs >= 400) {
            *dialog = std::make_unique<QProgressDialog>(QStringLiteral("Reading the embedded subtitle stream…"),
                                                        QStringLiteral("Cancel"), 0, 0, QApplication::activeWindow());
            (*dialog)->setWindowModality(Qt::ApplicationModal);
            (*dialog)->setMinimumDuration(0);
            (*dialog)->show();
        }
        QCoreApplication::processEvents(*dialog ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents, 20);
        return !(*dialog && (*dialog)->wasCanceled());
    };
}

} // namespace EncodeFunctions
