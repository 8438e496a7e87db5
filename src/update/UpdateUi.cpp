#include "update/UpdateUi.h"

#include "mainwindow/MainWindow.h"
#include "update/ZivozAviv.h"
#include "update/ZivozAvivDialog.h"
#include "update/ZivozAvivProgress.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {
UpdateUi g_real;
UpdateUi *g_current = &g_real;
} // namespace

bool updateAddress(const QUrl &url)
{
    return url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

QNetworkRequest updateRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(ZivozAviv::transferTimeoutMs);
    return request;
}

QLabel *updateLabel(QWidget *parent, QRect rect, int pixelSize, bool bold)
{
    auto *l = new QLabel(parent);
    l->setGeometry(rect);
    QFont f = l->font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

UpdateUi &UpdateUi::current() { return *g_current; }
void UpdateUi::setCurrent(UpdateUi *ui) { g_current = ui ? ui : &g_real; }

void UpdateUi::alert(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("UpdateAlert"));
    box.exec();
}

UpdateUi::NoticeAnswer UpdateUi::notice(const QString &title, const QString &message, bool withMoreInformation)
{
    QMessageBox box(QMessageBox::Information, QString(), title);
    box.setInformativeText(message);
    QPushButton *ok = box.addButton(ZivozAviv::kOKCaption(), QMessageBox::AcceptRole);
    QPushButton *dontShow = box.addButton(ZivozAviv::kDontShowAgainCaption(), QMessageBox::DestructiveRole);
    QPushButton *more = withMoreInformation
                            ? box.addButton(ZivozAviv::kMoreInformationCaption(), QMessageBox::HelpRole)
                            : nullptr;
    box.setDefaultButton(ok);
    box.exec();
    if (box.clickedButton() == dontShow)
        return NoticeAnswer::DontShowAgain;
    if (more && box.clickedButton() == more)
        return NoticeAnswer::MoreInformation;
    return NoticeAnswer::OK;
}

void UpdateUi::openInBrowser(const QString &url)
{
    if (updateAddress(QUrl(url)))
        QDesktopServices::openUrl(QUrl(url));
}

void UpdateUi::quitApplication()
{
    if (MainWindow::exists())
        MainWindow::instance()->close();
    else
        QCoreApplication::quit();
}

void UpdateUi::showProgress(int mode, const std::shared_ptr<ZivozAviv> &checker)
{
    ZivozAvivProgress::instance()->ShowWithMode(mode, checker);
}

void UpdateUi::closeProgress() { ZivozAvivProgress::closeWindow(); }

void UpdateUi::showDialog(const std::shared_ptr<ZivozAviv> &checker)
{
    ZivozAvivDialog::instance()->ShowFromObject(checker);
}
