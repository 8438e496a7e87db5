#pragma once
#include <QNetworkRequest>
#include <QRect>
#include <QString>

#include <memory>

class QLabel;
class QUrl;
class QWidget;
class ZivozAviv;

// Every transfer of the updater: https only, redirects no less safe and at
// most five, under the transfer time-out.
bool updateAddress(const QUrl &url);
QNetworkRequest updateRequest(const QUrl &url);
// A label of the update windows: `pixelSize` high text, bold or regular.
QLabel *updateLabel(QWidget *parent, QRect rect, int pixelSize, bool bold);

// What the updater shows or asks of the desktop. The program uses the real
// windows; tests install a recording stand-in with setCurrent().
class UpdateUi
{
public:
    enum class NoticeAnswer { OK, DontShowAgain, MoreInformation };

    virtual ~UpdateUi() = default;
    // A modal box with one OK button.
    virtual void alert(const QString &text);
    // The feed's notice: title, message; "More information" only with a url.
    virtual NoticeAnswer notice(const QString &title, const QString &message, bool withMoreInformation);
    // Opens an https address in the browser; anything else is ignored.
    virtual void openInBrowser(const QString &url);
    // The normal quit path of the program (refused while jobs run).
    virtual void quitApplication();
    virtual void showProgress(int mode, const std::shared_ptr<ZivozAviv> &checker);
    virtual void closeProgress();
    virtual void showDialog(const std::shared_ptr<ZivozAviv> &checker);

    static UpdateUi &current();
    // Replaces the current one (nullptr: back to the real windows).
    static void setCurrent(UpdateUi *ui);
};
