#pragma once
#include "app/ListBoxNSScroll.h"
#include "app/SliderHUD.h"
#include "settings/LayoutRow.h"
#include "settings/SettingsHandlers.h"
#include "settings/WindowSettings.h"
#include "text/Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QMouseEvent>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

// Shared by the settings window's layout tests.
namespace LayoutTest {

// The rows numbered first..last of every table, in creation order.
inline QList<const SettingsLayout::LayoutRow *> rowsOf(int first = 1, int last = 1115)
{
    QList<const SettingsLayout::LayoutRow *> rows;
    for (std::span<const SettingsLayout::LayoutRow> table : SettingsLayout::allTables())
        for (const SettingsLayout::LayoutRow &row : table)
            if (row.n >= first && row.n <= last)
                rows << &row;
    std::sort(rows.begin(), rows.end(), [](auto *a, auto *b) { return a->n < b->n; });
    return rows;
}

// A shown window resizes with an animation: wait for it to reach the size.
inline bool waitForSize(QWidget &w, QSize size, int ms = 2000)
{
    QElapsedTimer t;
    t.start();
    while (w.size() != size && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return w.size() == size;
}

// One window for the tests that only read it.
inline WindowSettings &window()
{
    return *WindowSettings::instance();
}

inline QComboBox *popup(const char *name)
{
    return window().control<QComboBox>(name);
}

// A popup's rows as it shows them.
inline QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// A window built while the language file `tsv` ("Translations.<getter>\t<text>"
// lines) is loaded; English is back when it returns.
inline std::unique_ptr<WindowSettings> windowInLanguage(const QByteArray &tsv)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("xx.tsv"));
    if (!f.open(QIODevice::WriteOnly))
        return nullptr;
    f.write(tsv);
    f.close();
    if (!Translations::loadLanguageFile(f.fileName(), "xx"))
        return nullptr;
    auto made = std::make_unique<WindowSettings>();
    QFile english(dir.filePath("en.tsv"));
    if (english.open(QIODevice::WriteOnly))
        english.close();
    Translations::loadLanguageFile(english.fileName(), "en");
    return made;
}

// The caption of a label or check box built from `row` is drawn whole
// within its frame in the window's font.
inline void expectCaptionWhole(const WindowSettings &w, const SettingsLayout::LayoutRow &row)
{
    using SettingsLayout::Kind;
    if (row.kind != Kind::Label && row.kind != Kind::CheckBox && row.kind != Kind::myChechbox)
        return;
    const QWidget *c = w.find(QString::fromUtf8(row.name));
    const int indicator = row.kind == Kind::Label ? 0 : 22;
    EXPECT_LE(c->fontMetrics().horizontalAdvance(QString::fromUtf8(row.text)) + indicator, c->width())
        << row.name;
}

// Every event the rows numbered first..last bind, as handler names in creation order.
inline QStringList boundMethodsOf(int first, int last)
{
    QStringList methods;
    for (const SettingsLayout::LayoutRow *row : rowsOf(first, last))
        for (const QString &event : QString::fromLatin1(row->events).split(u' ', Qt::SkipEmptyParts))
            methods << QString::fromUtf8(row->name) + u'_' + event;
    return methods;
}

// Handlers that only record their name, in place of the registered ones
// until it goes. MouseDown answers `mouseDownHandled`, as the pages' do.
class RecordingHandlers
{
public:
    explicit RecordingHandlers(const QStringList &methods, bool mouseDownHandled = false)
    {
        SettingsHandlers::Registry &reg = SettingsHandlers::registry();
        // The steps a built window runs once step aside too: only the
        // recorders may run.
        for (const QString &m : reg.methods())
            if (m.startsWith(QLatin1String(SettingsHandlers::kBuiltPrefix))) {
                mSaved[m] = *reg.find(m);
                reg.remove(m);
            }
        for (const QString &m : methods) {
            const SettingsHandlers::Handler *h = reg.find(m);
            mSaved[m] = h ? std::optional(*h) : std::nullopt;
            const bool answer = mouseDownHandled && m.endsWith(QStringLiteral("_MouseDown"));
            reg.add(m, [this, m, answer](WindowSettings &, QWidget *, SettingsHandlers::EventArgs &) {
                calls << m;
                return answer;
            });
        }
    }
    ~RecordingHandlers()
    {
        for (auto &[m, h] : mSaved)
            h ? SettingsHandlers::registry().add(m, *h) : SettingsHandlers::registry().remove(m);
    }
    RecordingHandlers(const RecordingHandlers &) = delete;
    RecordingHandlers &operator=(const RecordingHandlers &) = delete;

    QStringList calls;

private:
    std::map<QString, std::optional<SettingsHandlers::Handler>> mSaved;
};

// Raises `event` of the control built from `row` as code or the user would:
// a value set from code, a click, a key, a focus change. False when the
// control's state leaves nothing to raise (a radio button already on); an
// event it cannot raise fails the test.
inline bool raiseFromCode(WindowSettings &w, const SettingsLayout::LayoutRow &row, const QString &event)
{
    using SettingsLayout::Kind;
    QWidget *c = w.find(QString::fromUtf8(row.name));
    if (event == u"Change" && row.kind == Kind::ComboBox) {
        static_cast<QComboBox *>(c)->setEditText(QStringLiteral("7"));
    } else if (event == u"Change") {
        // An empty popup selects its first new row; a filled one moves on.
        auto *box = static_cast<QComboBox *>(c);
        const int had = box->count();
        if (had < 2)
            box->addItems({QStringLiteral("a"), QStringLiteral("b")});
        if (had > 0)
            box->setCurrentIndex((box->currentIndex() + 1) % box->count());
    } else if (event == u"Action" && row.kind == Kind::RadioButton) {
        auto *radio = static_cast<QRadioButton *>(c);
        if (radio->isChecked())
            return false;  // its pair's turn selects it
        radio->setChecked(true);
    } else if (event == u"Action") {
        static_cast<QAbstractButton *>(c)->click();
    } else if (event == u"TextChange") {
        static_cast<QLineEdit *>(c)->setText(QStringLiteral("12"));
    } else if (event == u"valueChanged") {
        auto *slider = static_cast<SliderHUDBase *>(c);
        slider->setValue(slider->value() == slider->Maximum() ? slider->Minimum() : slider->Maximum());
    } else if (event == u"Paint") {
        c->grab();
    } else if (event == u"CellBackgroundPaint" || event == u"CellTextPaint") {
        // Drawing a row raises both cell events for each of its cells.
        auto *list = static_cast<ListBoxNSScroll *>(c);
        if (list->ListCount() == 0)
            list->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("1"), QStringLiteral("a")}));
        c->grab();
    } else if (event == u"MouseDown" || event == u"MouseUp") {
        const QPointF at(3, 3);
        QMouseEvent e(event == u"MouseDown" ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at,
                      c->mapToGlobal(at), Qt::LeftButton,
                      event == u"MouseDown" ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c, &e);
        if (auto *box = qobject_cast<QComboBox *>(c))
            box->hidePopup();
    } else if (event == u"KeyDown" || event == u"KeyUp") {
        // Moves, types nothing.
        QKeyEvent e(event == u"KeyDown" ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(c, &e);
    } else if (event == u"LostFocus") {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(c, &e);
    } else {
        ADD_FAILURE() << "no way to raise " << event.toStdString();
        return false;
    }
    return true;
}

// With `recording` in place for every event that rows first..last bind
// (boundMethodsOf) before `w` was built: each Open ran once at creation, and
// raising each other event from code runs exactly its own handler, once.
inline void expectOwnHandlersRun(WindowSettings &w, RecordingHandlers &recording, int first, int last)
{
    const QStringList methods = boundMethodsOf(first, last);
    QStringList bound;
    for (const QString &m : w.boundMethods())
        if (methods.contains(m))
            bound << m;
    EXPECT_EQ(bound, methods);  // in creation order

    QStringList opens = methods.filter(QRegularExpression(QStringLiteral("_Open$")));
    QStringList opened = recording.calls;  // nothing else ran
    opens.sort();
    opened.sort();
    EXPECT_EQ(opened, opens);

    for (const SettingsLayout::LayoutRow *row : rowsOf(first, last)) {
        const QString name = QString::fromUtf8(row->name);
        for (const QString &event : QString::fromLatin1(row->events).split(u' ', Qt::SkipEmptyParts)) {
            if (event == u"Open")
                continue;
            SCOPED_TRACE((name + u'_' + event).toStdString());
            recording.calls.clear();
            if (!raiseFromCode(w, *row, event))
                continue;
            if (event.startsWith(u"Cell")) {
                EXPECT_TRUE(recording.calls.contains(name + u'_' + event));
                EXPECT_EQ(recording.calls.filter(QRegularExpression(u'^' + name + QStringLiteral("_Cell"))).size(),
                          recording.calls.size());
            } else {
                EXPECT_EQ(recording.calls.join(u' ').toStdString(), (name + u'_' + event).toStdString());
            }
        }
    }
}

} // namespace LayoutTest
