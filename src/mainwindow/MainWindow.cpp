#include "mainwindow/MainWindow.h"

#include "app/ListBoxNSScroll.h"
#include "mainwindow/FadeModule.h"
#include "model/Properties.h"

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>

namespace {
QPointer<MainWindow> g_window;

QWidget *canvas(QWidget *parent, int left, int top, int width, int height)
{
    auto *w = new QWidget(parent);
    w->setGeometry(left, top, width, height);
    return w;
}
} // namespace

MainWindow *MainWindow::instance()
{
    if (!g_window)
        g_window = new MainWindow();
    return g_window;
}

bool MainWindow::exists() { return !g_window.isNull(); }

MainWindow::MainWindow()
{
    setWindowTitle(QStringLiteral("Morvane"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(950, 500);

    PagePanel1 = new QStackedWidget(this);
    setCentralWidget(PagePanel1);

    auto *batchPage = new QWidget;
    BatchListBox = new ListBoxNSScroll(batchPage);
    BatchListBox->setGeometry(0, 57, 690, 443);
    BatchListBox->setHeaderHidden(true);
    filecountLabel = new QLabel(batchPage);
    filecountLabel->setGeometry(10, 20, 400, 20);

    SettingsListbox = new ListBoxNSScroll(batchPage);
    SettingsListbox->setGeometry(689, 100, 260, 363);
    SettingsListbox->setColumnCount(3);
    SettingsListbox->setHeaderHidden(true);
    SettingsListbox->setRowHeight(50);
    SettingsListbox->setSelectionMode(QAbstractItemView::SingleSelection);
    SettingsListbox->setDragEnabled(false);
    SettingsListbox->header()->setStretchLastSection(false);
    SettingsListbox->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    SettingsListbox->setColumnHidden(1, true);
    SettingsListbox->setColumnHidden(2, true);

    AddButtonSettings1 = canvas(batchPage, 691, 57, 40, 43);
    AddButtonSettings2 = canvas(batchPage, 731, 57, 36, 43);
    AddButtonSettings3 = canvas(batchPage, 767, 57, 36, 43);
    AddButtonSettings4 = canvas(batchPage, 803, 57, 36, 43);
    AddButtonSettings6 = canvas(batchPage, 839, 57, 34, 43);
    AddButtonSettings5 = canvas(batchPage, 873, 57, 36, 43);
    AddButtonSettings7 = canvas(batchPage, 909, 57, 40, 43);
    Canvas2 = canvas(batchPage, 691, 463, 54, 38);
    Canvas4 = canvas(batchPage, 745, 463, 40, 38);
    Canvas5 = canvas(batchPage, 785, 463, 40, 38);
    Canvas6 = canvas(batchPage, 825, 463, 40, 38);
    Canvas7 = canvas(batchPage, 865, 463, 40, 38);
    Canvas8 = canvas(batchPage, 905, 463, 44, 38);

    auto *dropPage = new QWidget;
    frontscreenCanvas1 = canvas(dropPage, 418, 187, 100, 100);

    auto *firstRunPage = new QWidget;
    frontscreenCanvas11 = canvas(firstRunPage, 100, 100, 200, 200);
    frontscreenCanvas21 = canvas(firstRunPage, 400, 100, 400, 300);

    PagePanel1->addWidget(batchPage);
    PagePanel1->addWidget(dropPage);
    PagePanel1->addWidget(firstRunPage);
    PagePanel1->setCurrentIndex(0);

    TimerFader = new QTimer(this);
    TimerFader->setSingleShot(true);
    TimerFader->setInterval(500);
    connect(TimerFader, &QTimer::timeout, this, &MainWindow::TimerFader_Action);
}

void MainWindow::TimerFader_Action()
{
    PagePanel1->setCurrentIndex(int(Properties::changetoPage));
    FadeModule::FadeIn(PagePanel1);
}
