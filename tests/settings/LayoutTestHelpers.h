#pragma once
#include "settings/LayoutRow.h"
#include "settings/WindowSettings.h"
#include "app/ListBoxNSScroll.h"
#include "app/SliderHUD.h"
#include "settings/SettingsHandlers.h"
#include "text/Translations.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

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

// One window for the tests that only read it.
inline WindowSettings &window()
{
    return *WindowSettings::instance();
}

inline QComboBox *popup(const char *name)
{
    return window().control<QComboBox>(name);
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

// Replaces the handlers of every method that rows first..last bind with one
// that records its name, and puts the earlier handlers back when it goes.
class RecordedHandlers
{
public:
    RecordedHandlers(const WindowSettings &w, int first, int last)
    {
        for (const QString &m : w.boundMethods()) {
            const SettingsLayout::LayoutRow *row = w.layoutRow(m.section(u'_', 0, -2));
            if (row && row->n >= first && row->n <= last)
                methods << m;
        }
        SettingsHandlers::Registry &reg = SettingsHandlers::registry();
        for (const QString &m : std::as_const(methods)) {
            if (const SettingsHandlers::Handler *h = reg.find(m))
                m_before.insert(m, *h);
            reg.add(m, [this, m](WindowSettings &, QWidget *, SettingsHandlers::EventArgs &) {
                calls << m;
                return false;
            });
        }
    }
    ~RecordedHandlers()
    {
        SettingsHandlers::Registry &reg = SettingsHandlers::registry();
        for (const QString &m : std::as_const(methods))
            m_before.contains(m) ? reg.add(m, m_before.value(m)) : reg.remove(m);
    }
    RecordedHandlers(const RecordedHandlers &) = delete;
    RecordedHandlers &operator=(const RecordedHandlers &) = delete;

    QStringList methods;
    QStringList calls;

private:
    QHash<QString, SettingsHandlers::Handler> m_before;
};

// Raises `event` of the control built from `row` the way a user or a loader
// would: a value set from code, a click, a key or mouse event, a paint.
// False when it cannot (a radio button already selected).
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
        // Moves the cursor, types nothing.
        QKeyEvent e(event == u"KeyDown" ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(c, &e);
    } else if (event == u"LostFocus") {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(c, &e);
    } else {
        ADD_FAILURE() << "no way to raise " << event.toStdString();
    }
    return true;
}

} // namespace LayoutTest
