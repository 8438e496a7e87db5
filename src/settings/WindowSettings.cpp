#include "settings/WindowSettings.h"

#include "app/ListBoxNSScroll.h"
#include "app/SliderHUD.h"
#include "app/StyledControls.h"
#include "command/EncodeFunctions.h"
#include "platform/FlagScope.h"
#include "settings/SettingsControls.h"
#include "settings/SettingsPages.h"
#include "settings/WindowItem.h"
#include "text/Translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVariantAnimation>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>

using namespace SettingsLayout;
using SettingsHandlers::EventArgs;

namespace {

WindowSettings *gInstance = nullptr;

// The HUD panel: white text on a dark, nearly opaque background.
const QColor kPanelColour(0x26, 0x26, 0x26);

enum FilteredEvent : quint8 {
    LostFocusEvent = 1,
    KeyDownEvent = 2,
    KeyUpEvent = 4,
    MouseDownEvent = 8,
    MouseUpEvent = 16,
};

[[noreturn]] void fail(const LayoutRow &row, const QString &what)
{
    throw SettingsLayoutError(QStringLiteral("WindowSettings: control %1 (%2): %3")
                                  .arg(row.n)
                                  .arg(QString::fromUtf8(row.name), what)
                                  .toStdString());
}

// The interface fonts, in points as pixels like every frame of the layout.
QFont fontFor(Kind kind, Font font, int size)
{
    if (font == Font::KindDefault) {
        switch (kind) {
        case Kind::Label:
        case Kind::CheckBox:
        case Kind::myChechbox:
            font = Font::SmallSystem;
            break;
        case Kind::PopupMenuAdv:
        case Kind::myPopupMenu:
        case Kind::ComboBox:
            font = Font::Arial;
            break;
        default:
            font = Font::System;
        }
    }
    static const QFont system = [] {
        QFont f = QApplication::font();
        f.setPixelSize(13);
        return f;
    }();
    static const QFont small = [] {
        QFont f = QApplication::font();
        f.setPixelSize(11);
        return f;
    }();
    static const QFont arial = [] {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(13);
        return f;
    }();
    QFont f = font == Font::Arial ? arial : font == Font::SmallSystem ? small : system;
    if (size > 0)
        f.setPixelSize(size);
    return f;
}

// A combo box makes its popup list whenever its font changes. The popups of
// the layout take the font without that, and their list takes it as it
// opens (StyledControls::fontToList).
class SkipFontChange : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *e) override { return e->type() == QEvent::FontChange; }
};

void setFontQuietly(QWidget *w, const QFont &font)
{
    auto *combo = qobject_cast<QComboBox *>(w);
    if (!combo || !(qobject_cast<PopupMenu *>(w) || qobject_cast<PopupMenuAdv *>(w) || qobject_cast<myPopupMenu *>(w))) {
        w->setFont(font);
        return;
    }
    static auto *skip = new SkipFontChange;
    combo->installEventFilter(skip);
    combo->setFont(font);
    combo->removeEventFilter(skip);
}

bool carriesText(Kind kind)
{
    switch (kind) {
    case Kind::PagePanel:
    case Kind::Rectangle:
    case Kind::Canvas:
    case Kind::HUDLine:
    case Kind::SliderHUD:
    case Kind::SliderHUDCenter:
        return false;
    default:
        return true;
    }
}

QString translated(const LayoutRow &row, const QString &getter)
{
    bool found = false;
    const QString text = Translations::textOf(getter, &found);
    if (!found)
        fail(row, QStringLiteral("no text ") + getter);
    return text;
}

// The localised rows first, then the literal ones, joined by carriage returns.
QString composeText(const LayoutRow &row)
{
    QStringList parts;
    const QString keys = QString::fromLatin1(row.textKeys);
    for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts))
        parts << translated(row, key);
    if (*row.text)
        parts << QString::fromUtf8(row.text);
    return parts.join(u'\r');
}

QString displayed(const char *text)
{
    return QString::fromUtf8(text).replace(u'\r', u'\n');
}

// "#" a digit, "&" any character; a shorter entry is accepted while typing.
// The placeholders "Auto" and "-" that the pages write for "no value" are
// accepted too, with their beginnings, so they show and the user can erase
// them key by key.
QValidator *maskValidator(const QString &mask, QObject *parent)
{
    QString pattern;
    for (qsizetype i = mask.size() - 1; i >= 0; --i) {
        const QChar c = mask[i];
        const QString one = c == u'#' ? QStringLiteral("\\d")
                            : c == u'&' ? QStringLiteral(".")
                                        : QRegularExpression::escape(QString(c));
        pattern = QStringLiteral("(?:%1%2)?").arg(one, pattern);
    }
    pattern += QStringLiteral("|A(?:u(?:to?)?)?|-");
    return new QRegularExpressionValidator(QRegularExpression(pattern), parent);
}

void setColour(QWidget *w, QPalette::ColorRole role, qint64 rgb)
{
    QPalette p = w->palette();
    p.setColor(role, QColor::fromRgb(QRgb(rgb) | 0xFF000000u));
    w->setPalette(p);
}

// A one-line caption wider than the place its row gives it (this system's
// fonts run wider than those the layout was drawn with) takes a smaller font,
// down to 9 pixels, rather than losing its ends.
void fitCaption(QWidget *w, const QString &text, int room)
{
    if (text.isEmpty() || text.contains(u'\n') || room <= 0)
        return;
    QFont f = w->font();
    if (f.pixelSize() <= 0)
        f.setPixelSize(QFontInfo(f).pixelSize());
    const int start = f.pixelSize();
    while (f.pixelSize() > 9 && QFontMetricsF(f).horizontalAdvance(text) > room)
        f.setPixelSize(f.pixelSize() - 1);
    if (f.pixelSize() != start)
        w->setFont(f);
}

} // namespace

WindowSettings *WindowSettings::instance()
{
    if (!gInstance) {
        gInstance = new WindowSettings();
    } else if (!gInstance->isComplete() && !gInstance->mInSlice) {
        // Asked for before the slices were done: the rest is built now.
        try {
            gInstance->buildRows(-1);
        } catch (...) {
            delete gInstance;
            throw;
        }
    }
    return gInstance;
}

bool WindowSettings::exists()
{
    return gInstance != nullptr && gInstance->isComplete();
}

void WindowSettings::buildInSlices()
{
    if (gInstance)
        return;
    gInstance = new WindowSettings(Sliced{}, allTables());
    QTimer::singleShot(0, gInstance, &WindowSettings::buildNextSlice);
}

void WindowSettings::buildNextSlice()
{
    if (isComplete())
        return;
    try {
        buildRows(qint64(kSliceMs) * 1'000'000);
    } catch (...) {
        // A bad layout row: the instance goes, and the next instance() call
        // makes the window at once and reports it.
        deleteLater();
        if (gInstance == this)
            gInstance = nullptr;
        return;
    }
    if (!isComplete())
        QTimer::singleShot(0, this, &WindowSettings::buildNextSlice);
}

WindowSettings::WindowSettings(QWidget *parent) : WindowSettings(allTables(), parent) {}

WindowSettings::WindowSettings(std::span<const std::span<const LayoutRow>> tables, QWidget *parent)
    : QWidget(parent)
{
    Layout();
    CreateControls(tables);
    buildRows(-1);
    connectQuit();
}

WindowSettings::WindowSettings(Sliced, std::span<const std::span<const LayoutRow>> tables)
{
    Layout();
    CreateControls(tables);
    connectQuit();
}

void WindowSettings::connectQuit()
{
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        mQuitting = true;
        // The chapter list waits for a close that a quit never makes.
        if (this == gInstance)
            WindowItem::commitPendingEdits(true);
    });
}

WindowSettings::~WindowSettings()
{
    if (gInstance == this)
        gInstance = nullptr;
}

void WindowSettings::Layout()
{
    // The canvas pictures of the Cropping and Padding pages live in the core
    // library, whose resources load only when asked for.
    Q_INIT_RESOURCE(pictures);
    // A titled, closable, minimisable utility panel that the user cannot resize;
    // set before the controls exist, as changing it later restyles every one.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QString());
    setFixedSize(SettingsPages::kWindowWidth, 560);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kPanelColour);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    // The dark controls' style sheet goes on before they are made, so each is
    // styled once as it is made instead of all again when the first of them
    // shows; after the palette, which a sheet set first would not let through.
    StyledControls::applyTo(this);
}

void WindowSettings::ResizeWindow(int width, int height)
{
    if (mResize)
        mResize->stop();
    if (!isVisible()) {
        setFixedSize(width, height);
        return;
    }
    if (!mResize) {
        mResize = new QVariantAnimation(this);
        mResize->setDuration(180);
        mResize->setEasingCurve(QEasingCurve::OutCubic);
        connect(mResize, &QVariantAnimation::valueChanged, this,
                [this](const QVariant &v) { setFixedSize(v.toSize()); });
    }
    mResize->setStartValue(size());
    mResize->setEndValue(QSize(width, height));
    mResize->start();
}

QStackedWidget *WindowSettings::PagePanel1() const
{
    return control<QStackedWidget>(QStringLiteral("PagePanel1"));
}

QStringList WindowSettings::controlNames() const
{
    QStringList names;
    names.reserve(mOrder.size());
    for (const LayoutRow *row : mOrder)
        names << QString::fromUtf8(row->name);
    return names;
}

void WindowSettings::CreateControls(std::span<const std::span<const LayoutRow>> tables)
{
    QList<const LayoutRow *> rows;
    for (std::span<const LayoutRow> table : tables)
        for (const LayoutRow &row : table)
            rows << &row;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LayoutRow *a, const LayoutRow *b) { return a->n < b->n; });
    for (qsizetype i = 1; i < rows.size(); ++i)
        if (rows[i]->n == rows[i - 1]->n)
            fail(*rows[i], QStringLiteral("creation number used twice"));

    mControls.reserve(rows.size());
    mRows.reserve(rows.size());
    mPending = rows;
    mNext = 0;
}

void WindowSettings::buildRows(qint64 budgetNs)
{
    QElapsedTimer timer;
    timer.start();
    const FlagScope inSlice(mInSlice);
    while (!mComplete) {
        buildStep();
        if (budgetNs >= 0 && timer.nsecsElapsed() >= budgetNs)
            break;
    }
    const qint64 spent = timer.nsecsElapsed();
    mBuildNs += spent;
    mLongestSliceNs = std::max(mLongestSliceNs, spent);
}

void WindowSettings::buildStep()
{
    if (mNext < mPending.size()) {
        build(*mPending.at(mNext++));
        return;
    }
    const qsizetype step = mNext++ - mPending.size();
    if (step == 0) {
        setTabOrders();
        return;
    }
    EventArgs args;
    if (step <= mOpenHandlers.size()) {
        const auto &[control, event] = mOpenHandlers.at(step - 1);
        raiseEvent(control, event, args);
        return;
    }
    // Qt raises nothing for a value a later load leaves as it is, so the
    // handlers that keep controls in line with each other run once here.
    const SettingsHandlers::Registry &registry = SettingsHandlers::registry();
    for (const QString &method : registry.methods())
        if (method.startsWith(QLatin1String(SettingsHandlers::kBuiltPrefix)))
            (*registry.find(method))(*this, this, args);
    mComplete = true;
}

QWidget *WindowSettings::parentFor(const LayoutRow &row, QPoint *offset) const
{
    const QString parentName = QString::fromUtf8(row.parent);
    if (parentName.isEmpty()) {
        if (row.page != kOnWindow)
            fail(row, QStringLiteral("a page without a page panel"));
        *offset = QPoint();
        return const_cast<WindowSettings *>(this);
    }
    auto *panel = qobject_cast<QStackedWidget *>(find(parentName));
    if (!panel)
        fail(row, QStringLiteral("no page panel ") + parentName);
    if (row.page < 0 || row.page >= panel->count())
        fail(row, QStringLiteral("no page %1 in %2").arg(row.page).arg(parentName));
    *offset = mPanelOffsets.value(parentName);
    return panel->widget(row.page);
}

void WindowSettings::build(const LayoutRow &row)
{
    const QString name = QString::fromUtf8(row.name);
    if (name.isEmpty())
        fail(row, QStringLiteral("no name"));
    if (mControls.contains(name))
        fail(row, QStringLiteral("name used twice"));
    QPoint offset;
    QWidget *parent = parentFor(row, &offset);
    QWidget *w = make(row, parent);
    w->setObjectName(name);
    mControls.insert(name, w);
    mRows.insert(name, &row);
    mOrder << &row;
    // Frames are given on the window; inside a page panel they move with it.
    w->setGeometry(row.left - offset.x(), row.top - offset.y(), row.width, row.height);
    apply(w, row);
    bind(w, row);
}

QWidget *WindowSettings::make(const LayoutRow &row, QWidget *parent)
{
    switch (row.kind) {
    case Kind::PagePanel: return new QStackedWidget(parent);
    case Kind::Label: return new QLabel(parent);
    case Kind::TextField: return new QLineEdit(parent);
    case Kind::PopupMenu: return new PopupMenu(parent);
    case Kind::PopupMenuAdv: return new PopupMenuAdv(parent);
    case Kind::myPopupMenu: return new myPopupMenu(parent);
    case Kind::ComboBox: {
        auto *c = new QComboBox(parent);
        c->setEditable(true);
        return c;
    }
    case Kind::CheckBox: return new QCheckBox(parent);
    case Kind::myChechbox: return new myChechbox(parent);
    case Kind::RadioButton: return new QRadioButton(parent);
    case Kind::PushButton:
    case Kind::BevelButton: return new QPushButton(parent);
    case Kind::Rectangle: return new RectangleControl(parent);
    case Kind::Canvas: return new Canvas(parent);
    case Kind::HUDLine: return new HUDLine(parent);
    case Kind::SliderHUD: return new SliderHUD(parent);
    case Kind::SliderHUDCenter: return new SliderHUDCenter(parent);
    case Kind::ListBox: return new ListBoxNSScroll(parent);
    }
    fail(row, QStringLiteral("unknown kind"));
}

const char *WindowSettings::className(Kind kind)
{
    switch (kind) {
    case Kind::PagePanel: return "QStackedWidget";
    case Kind::Label: return "QLabel";
    case Kind::TextField: return "QLineEdit";
    case Kind::PopupMenu: return "PopupMenu";
    case Kind::PopupMenuAdv: return "PopupMenuAdv";
    case Kind::myPopupMenu: return "myPopupMenu";
    case Kind::ComboBox: return "QComboBox";
    case Kind::CheckBox: return "QCheckBox";
    case Kind::myChechbox: return "myChechbox";
    case Kind::RadioButton: return "QRadioButton";
    case Kind::PushButton:
    case Kind::BevelButton: return "QPushButton";
    case Kind::Rectangle: return "RectangleControl";
    case Kind::Canvas: return "Canvas";
    case Kind::HUDLine: return "HUDLine";
    case Kind::SliderHUD: return "SliderHUD";
    case Kind::SliderHUDCenter: return "SliderHUDCenter";
    case Kind::ListBox: return "ListBoxNSScroll";
    }
    return "";
}

void WindowSettings::apply(QWidget *w, const LayoutRow &row)
{
    if (row.flags & Disabled)
        w->setEnabled(false);
    if (*row.help)
        w->setToolTip(displayed(row.help));
    if (carriesText(row.kind))
        setFontQuietly(w, fontFor(row.kind, row.font, row.textSize));
    if ((row.flags & NoTabStop) && w->focusPolicy() != Qt::NoFocus)
        w->setFocusPolicy(Qt::ClickFocus);
    const QString text = composeText(row);

    switch (row.kind) {
    case Kind::PagePanel: {
        auto *panel = static_cast<QStackedWidget *>(w);
        for (int i = 0; i < row.panels; ++i) {
            auto *page = new QWidget(panel);
            page->setGeometry(0, 0, row.width, row.height);
            panel->addWidget(page);
        }
        if (row.value >= 0 && row.value < row.panels)
            panel->setCurrentIndex(int(row.value));
        mPanelOffsets.insert(w->objectName(), QPoint(row.left, row.top));
        break;
    }
    case Kind::Label: {
        auto *label = static_cast<QLabel *>(w);
        label->setText(QString(text).replace(u'\r', u'\n'));
        const int align = row.align == kKindAlign ? 2 : row.align;
        label->setAlignment((align == 0 ? Qt::AlignLeft : align == 1 ? Qt::AlignHCenter : Qt::AlignRight) |
                            Qt::AlignVCenter);
        label->setWordWrap(row.flags & Multiline);
        if (!(row.flags & Multiline))
            fitCaption(label, label->text(), row.width - 2);
        // Set on each label: the window's style sheet stops the window's palette
        // from reaching them.
        setColour(w, QPalette::WindowText, row.textColor == kKindColour ? 0xFFFFFF : row.textColor);
        break;
    }
    case Kind::TextField: {
        auto *field = static_cast<QLineEdit *>(w);
        field->setText(QString(text).replace(u'\r', u'\n'));
        const int align = row.align == kKindAlign ? 2 : row.align;
        field->setAlignment((align == 2 ? Qt::AlignHCenter : align == 3 ? Qt::AlignRight : Qt::AlignLeft) |
                            Qt::AlignVCenter);
        field->setReadOnly(row.flags & ReadOnly);
        if (*row.cue)
            field->setPlaceholderText(QString::fromUtf8(row.cue));
        if (*row.mask)
            field->setValidator(maskValidator(QString::fromUtf8(row.mask), field));
        if (row.textColor != kKindColour && row.textColor != 0)
            setColour(w, QPalette::Text, row.textColor);
        break;
    }
    case Kind::PopupMenu:
    case Kind::PopupMenuAdv:
    case Kind::myPopupMenu:
    case Kind::ComboBox: {
        auto *popup = static_cast<QComboBox *>(w);
        if (!text.isEmpty())
            popup->addItems(text.split(u'\r'));
        // The rows exist before the selection is applied.
        if (row.value >= 0 && row.value < popup->count())
            popup->setCurrentIndex(int(row.value));
        if (row.flags & NoAutoComplete)
            popup->setCompleter(nullptr);
        break;
    }
    case Kind::CheckBox:
    case Kind::myChechbox:
    case Kind::RadioButton: {
        auto *box = static_cast<QAbstractButton *>(w);
        box->setText(text);
        box->setChecked(row.value != 0);
        // The indicator and its gap take about 22 points of the row.
        fitCaption(box, text, row.width - 22);
        break;
    }
    case Kind::PushButton:
    case Kind::BevelButton:
        static_cast<QPushButton *>(w)->setText(text);
        break;
    case Kind::SliderHUD:
    case Kind::SliderHUDCenter: {
        auto *slider = static_cast<SliderHUDBase *>(w);
        slider->setMinimum(row.minimum);
        slider->setMaximum(row.maximum);
        slider->setValue(row.value);
        if (auto *left = qobject_cast<SliderHUD *>(w))
            left->DisplayDeler = row.deler;
        else
            static_cast<SliderHUDCenter *>(w)->displayDeler = row.deler;
        break;
    }
    case Kind::ListBox: {
        auto *list = static_cast<ListBoxNSScroll *>(w);
        const QStringList widths = QString::fromLatin1(row.columns).split(u',', Qt::SkipEmptyParts);
        list->setColumnCount(std::max<int>(1, int(widths.size())));
        // Narrow columns (a chapter number) keep the width the row gives them.
        list->header()->setMinimumSectionSize(0);
        int fixed = 0;
        for (const QString &c : widths)
            fixed += c.trimmed() == u"*" ? 0 : c.trimmed().toInt();
        for (int i = 0; i < widths.size(); ++i) {
            const QString c = widths[i].trimmed();
            list->setColumnWidth(i, c == u"*" ? std::max(0, row.width - fixed) : c.toInt());
        }
        list->header()->setVisible(row.flags & HasHeading);
        // The columns fill the list's width exactly: no frame, no sideways scrolling.
        list->setFrameShape(QFrame::NoFrame);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->header()->setStretchLastSection(false);
        if (row.rowHeight > 0)
            list->setRowHeight(row.rowHeight);
        break;
    }
    case Kind::Rectangle:
    case Kind::Canvas:
    case Kind::HUDLine:
        break;
    }
}

void WindowSettings::bind(QWidget *w, const LayoutRow &row)
{
    const QString events = QString::fromLatin1(row.events);
    const QString name = w->objectName();
    for (const QString &event : events.split(u' ', Qt::SkipEmptyParts)) {
        mBoundMethods << name + u'_' + event;
        auto raise = [this, w, event] {
            EventArgs args;
            raiseEvent(w, event, args);
        };
        if (event == u"Open") {
            mOpenHandlers << qMakePair(w, event);
        } else if (event == u"Action") {
            auto *button = qobject_cast<QAbstractButton *>(w);
            if (!button)
                fail(row, QStringLiteral("Action on a control that is no button"));
            if (row.kind == Kind::RadioButton)
                // Raised for the button that becomes selected, not for the one
                // of its pair that its selection clears.
                connect(button, &QAbstractButton::toggled, this, [raise](bool on) {
                    if (on)
                        raise();
                });
            else if (button->isCheckable())
                connect(button, &QAbstractButton::toggled, this, raise);
            else
                connect(button, &QAbstractButton::clicked, this, raise);
        } else if (event == u"Change") {
            auto *popup = qobject_cast<QComboBox *>(w);
            if (!popup)
                fail(row, QStringLiteral("Change on a control that is no popup"));
            if (row.kind == Kind::ComboBox)
                connect(popup, &QComboBox::currentTextChanged, this, raise);
            else
                connect(popup, &QComboBox::currentIndexChanged, this, raise);
        } else if (event == u"TextChange") {
            auto *field = qobject_cast<QLineEdit *>(w);
            if (!field)
                fail(row, QStringLiteral("TextChange on a control that is no text field"));
            connect(field, &QLineEdit::textChanged, this, raise);
        } else if (event == u"valueChanged") {
            auto *slider = qobject_cast<SliderHUDBase *>(w);
            if (!slider)
                fail(row, QStringLiteral("valueChanged on a control that is no slider"));
            connect(slider, &SliderHUDBase::valueChanged, this, [this, w](float value) {
                EventArgs args;
                args.value = value;
                raiseEvent(w, QStringLiteral("valueChanged"), args);
            });
        } else if (event == u"Paint") {
            auto *canvas = qobject_cast<Canvas *>(w);
            if (!canvas)
                fail(row, QStringLiteral("Paint on a control that is no canvas"));
            canvas->paintHandler = [this, w](QPainter &p) {
                EventArgs args;
                args.graphics = &p;
                raiseEvent(w, QStringLiteral("Paint"), args);
            };
        } else if (event == u"CellBackgroundPaint" || event == u"CellTextPaint") {
            auto *list = qobject_cast<ListBoxNSScroll *>(w);
            if (!list)
                fail(row, event + QStringLiteral(" on a control that is no list box"));
            if (event == u"CellBackgroundPaint")
                list->cellBackgroundPaint = [this, w](QPainter &g, int r, int column) {
                    EventArgs args;
                    args.graphics = &g;
                    args.row = r;
                    args.column = column;
                    return raiseEvent(w, QStringLiteral("CellBackgroundPaint"), args);
                };
            else
                list->cellTextPaint = [this, w](QPainter &g, int r, int column, int x, int y) {
                    EventArgs args;
                    args.graphics = &g;
                    args.row = r;
                    args.column = column;
                    args.x = x;
                    args.y = y;
                    return raiseEvent(w, QStringLiteral("CellTextPaint"), args);
                };
        } else {
            static const QHash<QString, quint8> filtered = {
                {QStringLiteral("LostFocus"), LostFocusEvent}, {QStringLiteral("KeyDown"), KeyDownEvent},
                {QStringLiteral("KeyUp"), KeyUpEvent},         {QStringLiteral("MouseDown"), MouseDownEvent},
                {QStringLiteral("MouseUp"), MouseUpEvent},
            };
            const quint8 bit = filtered.value(event);
            if (!bit)
                fail(row, QStringLiteral("cannot bind event ") + event);
            Filtered &f = mFiltered[w];
            if (f.events == 0) {
                f.name = name;
                w->installEventFilter(this);
            }
            f.events |= bit;
        }
    }
}

void WindowSettings::setTabOrders()
{
    // Keyboard order follows TabIndex among the controls of one page.
    QHash<QWidget *, QList<const LayoutRow *>> byParent;
    QList<QWidget *> parents;
    for (const LayoutRow *row : std::as_const(mOrder)) {
        QWidget *w = mControls.value(QString::fromUtf8(row->name));
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        QWidget *parent = w->parentWidget();
        if (!byParent.contains(parent))
            parents << parent;
        byParent[parent] << row;
    }
    for (QWidget *parent : std::as_const(parents)) {
        QList<const LayoutRow *> &rows = byParent[parent];
        std::stable_sort(rows.begin(), rows.end(),
                         [](const LayoutRow *a, const LayoutRow *b) { return a->tabIndex < b->tabIndex; });
        for (qsizetype i = 1; i < rows.size(); ++i)
            QWidget::setTabOrder(mControls.value(QString::fromUtf8(rows[i - 1]->name)),
                                 mControls.value(QString::fromUtf8(rows[i]->name)));
    }
}

bool WindowSettings::raiseEvent(QWidget *control, const QString &event, EventArgs &args)
{
    const SettingsHandlers::Handler *handler =
        SettingsHandlers::registry().find(control->objectName() + u'_' + event);
    return handler && (*handler)(*this, control, args);
}

bool WindowSettings::eventFilter(QObject *watched, QEvent *e)
{
    const auto it = mFiltered.constFind(watched);
    if (it == mFiltered.cend())
        return QWidget::eventFilter(watched, e);
    auto *w = static_cast<QWidget *>(watched);
    const quint8 events = it->events;
    EventArgs args;
    switch (e->type()) {
    case QEvent::FocusOut:
        if (events & LostFocusEvent)
            raiseEvent(w, QStringLiteral("LostFocus"), args);
        break;
    case QEvent::KeyPress:
        if (events & KeyDownEvent) {
            args.key = static_cast<QKeyEvent *>(e)->text();
            return raiseEvent(w, QStringLiteral("KeyDown"), args);
        }
        break;
    case QEvent::KeyRelease:
        if (events & KeyUpEvent) {
            args.key = static_cast<QKeyEvent *>(e)->text();
            raiseEvent(w, QStringLiteral("KeyUp"), args);
        }
        break;
    case QEvent::MouseButtonPress:
        if (events & MouseDownEvent) {
            const QPoint p = static_cast<QMouseEvent *>(e)->position().toPoint();
            args.x = p.x();
            args.y = p.y();
            return raiseEvent(w, QStringLiteral("MouseDown"), args);
        }
        break;
    case QEvent::MouseButtonRelease:
        if (events & MouseUpEvent) {
            const QPoint p = static_cast<QMouseEvent *>(e)->position().toPoint();
            args.x = p.x();
            args.y = p.y();
            raiseEvent(w, QStringLiteral("MouseUp"), args);
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, e);
}

bool WindowSettings::Event_CancelClose(bool appQuitting)
{
    if (appQuitting)
        return false;
    QString why;
    if (!SettingsHandlers::writeChapterList(*this, &why)) {
        // Stays open on its list, so the chapters are not lost with the hide.
        EncodeFunctions::showAlert(why);
        return true;
    }
    hide();
    return true;
}

void WindowSettings::closeEvent(QCloseEvent *e)
{
    if (mQuitting) {
        e->accept();
        return;
    }
    // The instance and its values stay for the next showing.
    e->ignore();
    Event_CancelClose(false);
}

void WindowSettings::selectRow(const QString &name, qint64 row)
{
    auto *list = qobject_cast<QComboBox *>(find(name));
    if (list && row >= 0 && row < list->count())
        list->setCurrentIndex(int(row));
}

