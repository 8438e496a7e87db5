#include "platform/DiscBurner.h"

#include "platform/Shell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace DiscBurner {

QStringList parseDevices(const QString &output)
{
    static const QRegularExpression dev(QStringLiteral("-dev '([^']+)'"));
    QStringList writers;
    for (auto it = dev.globalMatch(output); it.hasNext();)
        writers.append(it.next().captured(1));
    return writers;
}

QStringList burnArguments(const Choice &choice, const QString &image)
{
    QStringList args{QStringLiteral("-as"), QStringLiteral("cdrecord"), QStringLiteral("-v"),
                     QStringLiteral("dev=") + choice.writer};
    if (choice.testBurn)
        args.append(QStringLiteral("-dummy"));
    if (choice.appendable)
        args.append(QStringLiteral("-multi"));
    args.append(image);
    return args;
}

namespace {

void say(const QString &text)
{
    if (message)
        message(text);
    else
        QMessageBox::information(nullptr, QString(), text);
}

bool dialog(const QStringList &writers, Choice &choice)
{
    QDialog d;
    d.setWindowTitle(QStringLiteral("Burn Disc Image"));
    auto *layout = new QVBoxLayout(&d);
    auto *list = new QComboBox(&d);
    list->addItems(writers);
    auto *test = new QCheckBox(QStringLiteral("Test burn only"), &d);
    auto *appendable = new QCheckBox(QStringLiteral("Leave the disc appendable (where the disc allows)"), &d);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Burn"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    layout->addWidget(list);
    layout->addWidget(test);
    layout->addWidget(appendable);
    layout->addWidget(buttons);
    if (d.exec() != QDialog::Accepted)
        return false;
    choice.writer = list->currentText();
    choice.testBurn = test->isChecked();
    choice.appendable = appendable->isChecked();
    return true;
}

void burn(const QString &xorriso, const QString &image, const QStringList &writers)
{
    const QString name = QFileInfo(image).fileName();
    if (writers.isEmpty()) {
        say(noWriterText(name));
        return;
    }
    Choice choice;
    if (!(chooseWriter ? chooseWriter(writers, choice) : dialog(writers, choice)))
        return;

    // The burn runs on under its dialog; both go when xorriso ends.
    auto shell = std::make_shared<Shell>();
    if (!shell->Start(xorriso, burnArguments(choice, image))) {
        say(QStringLiteral("Burning %1 could not be started.").arg(name));
        return;
    }
    auto *progress = new QProgressDialog(QStringLiteral("Burning %1…").arg(name), QString(), 0, 0);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->show();
    auto *poll = new QTimer(progress);
    QObject::connect(poll, &QTimer::timeout, progress, [shell, progress, name] {
        if (shell->IsRunning())
            return;
        progress->close();
        shell->ReadAll();
        say(shell->ErrorCode() == 0 ? QStringLiteral("%1 was burnt.").arg(name)
                                    : QStringLiteral("Burning %1 failed:\n\n%2").arg(name, shell->Result()));
    });
    poll->start(250);
}

} // namespace

QString noXorrisoText(const QString &imageName)
{
    return QStringLiteral("Burning needs the program xorriso, which was not found. The disc image %1 was made and "
                          "can be burnt later.")
        .arg(imageName);
}

QString noWriterText(const QString &imageName)
{
    return QStringLiteral("No disc writer was found. The disc image %1 was made and can be burnt later.").arg(imageName);
}

void offer(const QString &image)
{
    const QString xorriso = QStandardPaths::findExecutable(QStringLiteral("xorriso"));
    if (xorriso.isEmpty()) {
        say(noXorrisoText(QFileInfo(image).fileName()));
        return;
    }
    // Looking for writers can take half a minute: a thread asks, the event
    // loop goes on, and the offer continues when the answer is in.
    auto output = std::make_shared<QString>();
    QThread *probe = QThread::create([xorriso, output] {
        Shell devices;
        devices.Execute(xorriso, {QStringLiteral("--devices")}, 30000);
        *output = devices.Result();
    });
    QObject::connect(probe, &QThread::finished, qApp, [probe, xorriso, image, output] {
        probe->deleteLater();
        burn(xorriso, image, parseDevices(*output));
    });
    probe->start();
}

} // namespace DiscBurner
