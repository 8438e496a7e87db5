#include "tools/WindowMTI.h"

#include "authoring/MTIJob.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Framework.h"
#include "platform/Hooks.h"
#include "text/Translations.h"
#include "tools/WindowKeys.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>

#include <algorithm>
#include <climits>
#include <cmath>
#include <type_traits>

namespace {

QPointer<WindowMTI> s_window;

const QString kHeading = QStringLiteral("Convert Movie to Images");

class HeadingCanvas : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        QFont font = g.font();
        font.setPixelSize(24);  // the window's points are screen pixels
        g.setFont(font);
        const int left = WindowMTI::headingLeft(width(), g.fontMetrics().horizontalAdvance(kHeading));
        g.setPen(QColor(255, 255, 255));
        g.drawText(left, 41, kHeading);
        g.setPen(QColor(50, 50, 50));
        g.drawText(left, 40, kHeading);
    }
};

enum class Kind { Label, Popup, Button, Field, Canvas, Progress };

// One control of the window, in creation order (which is also the focus order).
struct ControlRow
{
    const char *name;
    Kind kind;
    QRect geometry;
    QStringList (*texts)();  // a label's or button's caption, a popup's rows
    void (*keep)(WindowMTI &, QWidget *);
};

template <auto Member>
void keep(WindowMTI &w, QWidget *control)
{
    using T = std::remove_pointer_t<std::remove_reference_t<decltype(w.*Member)>>;
    w.*Member = static_cast<T *>(control);
}

QStringList none() { return {}; }
QStringList formatRows()
{
    return {QStringLiteral("PNG"), QStringLiteral("JPG"), QStringLiteral("BMP"),
            QStringLiteral("TIFF"), QStringLiteral("DPX"), QStringLiteral("SGI")};
}
// Each size row's text is the width and height it puts in the fields.
QStringList resolutionRows()
{
    return {Translations::Resolution_Original(), QStringLiteral("240x160"), QStringLiteral("320x240"),
            QStringLiteral("480x272"), QStringLiteral("640x480"), QStringLiteral("720x480"),
            QStringLiteral("852x480"), QStringLiteral("1280x720"), QStringLiteral("1920x1080")};
}
QStringList frameRows()
{
    return {Translations::extractEveryFrame(), Translations::extractxFrames(), Translations::extractEveryxSeconds()};
}

const ControlRow kControls[] = {
    {"StaticText212", Kind::Label, {85, 84, 116, 20}, [] { return QStringList{QStringLiteral("Image Format")}; },
     keep<&WindowMTI::StaticText212>},
    {"StaticText2121", Kind::Label, {85, 110, 116, 20}, [] { return QStringList{QStringLiteral("Image Resolution")}; },
     keep<&WindowMTI::StaticText2121>},
    {"StaticText21211", Kind::Label, {78, 137, 123, 20}, [] { return QStringList{QStringLiteral("Time Frame")}; },
     keep<&WindowMTI::StaticText21211>},
    {"imageFormat", Kind::Popup, {213, 82, 134, 20}, formatRows, keep<&WindowMTI::imageFormat>},
    {"imageResolution", Kind::Popup, {213, 109, 134, 20}, resolutionRows, keep<&WindowMTI::imageResolution>},
    {"imageFrames", Kind::Popup, {213, 142, 134, 20}, frameRows, keep<&WindowMTI::imageFrames>},
    {"imageStartButton", Kind::Button, {449, 188, 113, 20}, [] { return QStringList{QStringLiteral("Extract")}; },
     keep<&WindowMTI::imageStartButton>},
    {"imageStartButton1", Kind::Button, {342, 188, 95, 20}, [] { return QStringList{Translations::Buttons_Close()}; },
     keep<&WindowMTI::imageStartButton1>},
    {"imagesWidth", Kind::Field, {367, 109, 64, 22}, none, keep<&WindowMTI::imagesWidth>},
    {"imagesHeight", Kind::Field, {443, 108, 60, 22}, none, keep<&WindowMTI::imagesHeight>},
    {"imagesFramesSecs", Kind::Field, {367, 141, 64, 22}, none, keep<&WindowMTI::imagesFramesSecs>},
    {"Canvas1", Kind::Canvas, {113, 14, 384, 47}, none, keep<&WindowMTI::Canvas1>},
    {"MTIProgressBar", Kind::Progress, {20, 188, 298, 20}, none, keep<&WindowMTI::MTIProgressBar>},
};

QWidget *make(const ControlRow &row, QWidget *parent)
{
    const QStringList texts = row.texts();
    switch (row.kind) {
    case Kind::Label: {
        auto *label = new QLabel(texts.value(0), parent);
        QFont small = label->font();
        small.setPointSizeF(small.pointSizeF() - 2);
        label->setFont(small);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        return label;
    }
    case Kind::Popup: {
        auto *popup = new QComboBox(parent);
        popup->addItems(texts);
        popup->setCurrentIndex(0);
        return popup;
    }
    case Kind::Button: {
        auto *button = new QPushButton(texts.value(0), parent);
        button->setAutoDefault(false);
        return button;
    }
    case Kind::Field:
        return new QLineEdit(parent);
    case Kind::Canvas: {
        auto *canvas = new HeadingCanvas(parent);
        canvas->setFocusPolicy(Qt::NoFocus);
        return canvas;
    }
    case Kind::Progress: {
        auto *bar = new QProgressBar(parent);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        bar->hide();
        return bar;
    }
    }
    return nullptr;
}

void tell(const QString &text) { Hooks::call(MTIEncodeFunctions::hooks().showMessage, text); }

} // namespace

WindowMTI *WindowMTI::instance()
{
    if (!s_window)
        s_window = new WindowMTI();
    return s_window;
}

bool WindowMTI::exists() { return !s_window.isNull(); }

void WindowMTI::showOn(QWidget *parent)
{
    WindowMTI *w = instance();
    if (parent && w->parentWidget() != parent) {
        w->setParent(parent, Qt::Sheet | Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        w->setWindowModality(Qt::WindowModal);
    }
    w->show();
    w->raise();
    w->activateWindow();
}

void WindowMTI::installJobHooks()
{
    MTIHooks &h = MTIEncodeFunctions::hooks();
    Hooks::fill(h.running, [] {
        if (exists())
            instance()->showRunning();
    });
    Hooks::fill(h.progress, [](qint64 maximum, qint64 value) {
        if (exists())
            instance()->showProgress(maximum, value);
    });
    Hooks::fill(h.ended, [](bool cancelled) {
        if (exists())
            instance()->showEnded(cancelled);
    });
}

WindowMTI::WindowMTI() : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(Translations::windowtitleExportimages());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(582, 228);
    for (const ControlRow &row : kControls) {
        QWidget *control = make(row, this);
        control->setObjectName(QLatin1String(row.name));
        control->setGeometry(row.geometry);
        row.keep(*this, control);
    }
    // Handlers go on after the design settings, the first selection included.
    imageResolution_Change();
    connect(imageResolution, &QComboBox::currentIndexChanged, this, &WindowMTI::imageResolution_Change);
    connect(imageStartButton, &QPushButton::clicked, this, &WindowMTI::imageStartButton_Action);
    connect(imageStartButton1, &QPushButton::clicked, this, &WindowMTI::imageStartButton1_Action);
    imagesFramesSecs->installEventFilter(this);
    pressOnReturn(this, imageStartButton);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (imageStartButton1->isVisible())
            imageStartButton1->click();
    });
}

QString WindowMTI::normalisedFrames(const QString &text)
{
    if (text.isEmpty() || Val(text) < 1)
        return QStringLiteral("1");
    return text;
}

bool WindowMTI::sizeAccepted(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(text).hasMatch())
        return false;
    const int v = text.toInt();
    return v >= 16 && v <= 16384;
}

int WindowMTI::headingLeft(double canvasWidth, double textWidth)
{
    return int(std::trunc(canvasWidth * 0.5 - textWidth * 0.5));
}

MTIChoices WindowMTI::choices() const
{
    MTIChoices c;
    c.imageResolution = imageResolution->currentIndex();
    c.imagesWidth = imagesWidth->text();
    c.imagesHeight = imagesHeight->text();
    c.imageFrames = imageFrames->currentIndex();
    c.imagesFramesSecs = imagesFramesSecs->text();
    c.imageFormat = imageFormat->currentText();
    return c;
}

void WindowMTI::imageResolution_Change()
{
    const int row = imageResolution->currentIndex();
    if (row <= 0) {
        imagesWidth->setEnabled(false);
        imagesHeight->setEnabled(false);
        imagesWidth->clear();
        imagesHeight->clear();
        return;
    }
    const QStringList size = imageResolution->itemText(row).split(u'x');
    imagesWidth->setText(size.value(0));
    imagesHeight->setText(size.value(1));
    imagesWidth->setEnabled(true);
    imagesHeight->setEnabled(true);
}

void WindowMTI::imageStartButton_Action()
{
    const qint64 index = Properties::selectedBatch;
    if (Properties::batchList.isEmpty() || index < 0 || index >= Properties::batchList.size())
        return;
    const std::shared_ptr<batchObject> item = Properties::batchList.at(index);
    if (item->status.load() == 2) {
        item->status = 3;
        // Pressing again before the job has ended would start a new export.
        imageStartButton->setEnabled(false);
        return;
    }
    imagesFramesSecs_LostFocus();
    if (imageResolution->currentIndex() != 0
        && (!sizeAccepted(imagesWidth->text()) || !sizeAccepted(imagesHeight->text()))) {
        tell(QStringLiteral("The image width and height must be whole numbers from 16 to 16384."));
        return;
    }
    MTIEncodeFunctions::choices = choices();
    // Until the worker has marked the item encoding, a press could not cancel it.
    imageStartButton->setEnabled(false);
    if (MTIEncodeFunctions::MTIstartEncoding(index)) {
        m_running = item;
    } else {
        imageStartButton->setEnabled(true);
    }
}

void WindowMTI::imageStartButton1_Action() { close(); }

void WindowMTI::imagesFramesSecs_LostFocus()
{
    const QString text = imagesFramesSecs->text();
    const QString normal = normalisedFrames(text);
    if (normal != text)
        imagesFramesSecs->setText(normal);
}

void WindowMTI::showRunning()
{
    MTIProgressBar->show();
    imageStartButton1->hide();
    imageStartButton->setText(QStringLiteral("Cancel"));
}

void WindowMTI::showProgress(qint64 maximum, qint64 value)
{
    MTIProgressBar->setMaximum(int(std::clamp<qint64>(maximum, 0, INT_MAX)));
    MTIProgressBar->setValue(int(std::clamp<qint64>(value, 0, MTIProgressBar->maximum())));
    const std::shared_ptr<batchObject> item = m_running.lock();
    if (item && item->status.load() == 2)
        imageStartButton->setEnabled(true);
}

void WindowMTI::showEnded(bool cancelled)
{
    MTIProgressBar->hide();
    if (cancelled)
        MTIProgressBar->setValue(0);
    imageStartButton1->show();
    imageStartButton->setText(QStringLiteral("Extract"));
    imageStartButton->setEnabled(true);
    m_running.reset();
    hide();
}

bool WindowMTI::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == imagesFramesSecs && event->type() == QEvent::FocusOut)
        imagesFramesSecs_LostFocus();
    return QWidget::eventFilter(watched, event);
}
