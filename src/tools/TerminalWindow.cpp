#include "tools/TerminalWindow.h"

#include "model/Properties.h"
#include "model/batchObject.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

TerminalWindow::TerminalWindow(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Terminal FFmpeg Output"));
    resize(600, 410);
    setMinimumSize(400, 200);
    const auto button = [this](const QString &caption, int x) {
        auto *b = new QPushButton(caption, this);
        b->setGeometry(x, 3, 80, 22);
        b->setAutoDefault(false);
        return b;
    };
    PushButton1 = button(QStringLiteral("Save"), 20);
    PushButton2 = button(QStringLiteral("Print"), 112);
    PushButton3 = button(QStringLiteral("Clear"), 204);
    Label1 = new QLabel(QStringLiteral("Track progress"), this);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CanvasSwitch = new QWidget(this);
    CanvasSwitch->setFocusPolicy(Qt::NoFocus);
    CanvasSwitch->installEventFilter(this);
    TerminalScreen = new QPlainTextEdit(this);
    TerminalScreen->setObjectName(QStringLiteral("TerminalScreen"));
    TerminalScreen->setReadOnly(true);
    TerminalScreen->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TerminalScreen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TerminalScreen->setTabChangesFocus(true);
    // Colours through palettes, not a style sheet: every item has one of these
    // windows, and a style sheet of its own would double each one's memory.
    // The dark background is painted by paintEvent.
    TerminalScreen->setFrameShape(QFrame::NoFrame);
    QPalette text = TerminalScreen->palette();
    text.setColor(QPalette::Base, Qt::transparent);
    text.setColor(QPalette::Text, Qt::white);
    TerminalScreen->setPalette(text);
    QPalette caption = Label1->palette();
    caption.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(caption);
    QFont f = TerminalScreen->font();
    f.setPointSize(12);
    TerminalScreen->setFont(f);
    connect(TerminalScreen, &QPlainTextEdit::cursorPositionChanged, this, &TerminalWindow::followEnd);
    connect(PushButton1, &QPushButton::clicked, this, &TerminalWindow::save);
    connect(PushButton2, &QPushButton::clicked, this, &TerminalWindow::print);
    connect(PushButton3, &QPushButton::clicked, this, &TerminalWindow::Clear);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_quitting = true; });
    setVisible(false);
}

TerminalWindow *TerminalWindow::of(batchObject &item)
{
    if (!item.newTerminalWindows.isNull())
        return item.newTerminalWindows.data();
    auto *t = new TerminalWindow;
    item.newTerminalWindows = t;
    // The window keeps its own item, whatever its place in the list becomes.
    for (const std::shared_ptr<batchObject> &listed : std::as_const(Properties::batchList))
        if (listed.get() == &item)
            t->setItem(listed);
    if (!item.TerminalTitle.isEmpty())
        t->setWindowTitle(item.TerminalTitle);
    t->setText(item.EncodeTerminalOutput.get());
    return t;
}

void TerminalWindow::setText(const QString &text)
{
    TerminalScreen->setPlainText(text);
    followEnd();
}

void TerminalWindow::followEnd()
{
    if (TerminalFollowSwitch)
        return;
    QScrollBar *bar = TerminalScreen->verticalScrollBar();
    const QTextBlock last = TerminalScreen->document()->lastBlock();
    const int endLine = last.firstLineNumber() + qMax(0, last.lineCount() - 1);
    bar->setValue(qMin(bar->maximum(), followLine(endLine)));
}

void TerminalWindow::toggleFollow()
{
    TerminalFollowSwitch = !TerminalFollowSwitch;
    CanvasSwitch->update();
}

bool TerminalWindow::converting() const
{
    const std::shared_ptr<batchObject> it = item();
    return it && it->IsConverting;
}

bool TerminalWindow::saveTo(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(TerminalScreen->toPlainText().toUtf8());
    return file.commit();
}

void TerminalWindow::save()
{
    if (converting())
        return;
    const QString path = QFileDialog::getSaveFileName(this);
    if (path.isEmpty())
        return;
    if (!saveTo(path))
        QMessageBox::warning(this, QString(), QStringLiteral("The log file could not be created."));
}

void TerminalWindow::PrintText(QPrinter &printer) const
{
    QTextDocument doc;
    doc.setDefaultFont(TerminalScreen->font());
    doc.setPlainText(TerminalScreen->toPlainText());
    if (doc.isEmpty())
        return;
    // Points to device pixels: 540 points wide, 720 high per page.
    const double scale = printer.resolution() / 72.0;
    doc.setTextWidth(540);
    doc.setPageSize(QSizeF(540, 720));
    QPainter g(&printer);
    g.scale(scale, scale);
    const int pages = doc.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            printer.newPage();
        g.save();
        g.translate(0, -720.0 * page);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, 720.0 * page, 540, 720);
        context.palette.setColor(QPalette::Text, Qt::black);
        g.setClipRect(context.clip);
        doc.documentLayout()->draw(&g, context);
        g.restore();
    }
}

void TerminalWindow::print()
{
    if (converting())
        return;
    QPrinter printer;
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintText(printer);
}

void TerminalWindow::Clear()
{
    // Through the item's guarded text, so a job's appends after this are kept.
    if (const std::shared_ptr<batchObject> it = item())
        it->EncodeTerminalOutput.clear();
    TerminalScreen->clear();
}

void TerminalWindow::closeEvent(QCloseEvent *event)
{
    if (m_quitting)
        return event->accept();
    hide();
    event->ignore();
}

bool TerminalWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == CanvasSwitch) {
        if (event->type() == QEvent::MouseButtonPress) {
            toggleFollow();
            return true;
        }
        if (event->type() == QEvent::Paint) {
            // A small switch: knob right while tracking is on.
            QPainter g(CanvasSwitch);
            g.setRenderHint(QPainter::Antialiasing);
            g.setPen(Qt::NoPen);
            g.setBrush(TerminalFollowSwitch ? QColor(0x55, 0x55, 0x55) : QColor(0x4a, 0x90, 0xd9));
            g.drawRoundedRect(QRectF(0, 0, 37, 16), 8, 8);
            g.setBrush(Qt::white);
            g.drawEllipse(QRectF(TerminalFollowSwitch ? 1 : 22, 1, 14, 14));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TerminalWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(0x1e, 0x1e, 0x1e));
}

void TerminalWindow::resizeEvent(QResizeEvent *)
{
    Label1->setGeometry(width() - 270, 4, 181, 20);
    CanvasSwitch->setGeometry(width() - 80, 8, 71, 20);
    TerminalScreen->setGeometry(0, 39, width(), height() - 50);
}
