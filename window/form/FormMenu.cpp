// The main menu of Form1: "Игра", "Свойства", "Справка" and the command "Подсказка" that
// stands on the menu bar itself.

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

#include "window/controls/MenuBarStyle.h"
#include "window/desktop/ApplicationStyle.h"
#include "window/desktop/MainWindowSize.h"
#include "window/form/Unit1.h"

namespace tsifrel {
namespace {

QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(QString::fromLatin1(name));
  return item;
}

void AddSeparator(QMenu* menu, const char* name) {
  menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

}  // namespace

void TForm1::CreateMenu() {
  QMenuBar* bar = menuBar();
  // The height the window's size is reckoned with before the window exists (the scale that fits
  // the screen); the layout's font gives the menu bar this height at any scale anyway.
  bar->setFixedHeight(MenuBarHeight);
  auto* barStyle = new MenuBarStyle(QString::fromLatin1(BaseStyleName));
  barStyle->setParent(bar);
  bar->setStyle(barStyle);

  QMenu* a1 = AddMenu(bar, "A1", QStringLiteral("Игра"));
  connect(AddItem(a1, "N2", QStringLiteral("Новая игра")), &QAction::triggered, this,
          &TForm1::N2Click);
  AddSeparator(a1, "N5");
  QAction* n3 = AddItem(a1, "N3", QStringLiteral("Открыть"));
  n3->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  connect(n3, &QAction::triggered, this, &TForm1::N3Click);
  QAction* n4 = AddItem(a1, "N4", QStringLiteral("Сохранить"));
  n4->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  connect(n4, &QAction::triggered, this, &TForm1::N4Click);
  AddSeparator(a1, "N8");
  connect(AddItem(a1, "N6", QStringLiteral("Выход")), &QAction::triggered, this, &TForm1::N6Click);

  QMenu* n1 = AddMenu(bar, "N1", QStringLiteral("Свойства"));
  connect(AddItem(n1, "N14", QStringLiteral("Параметры")), &QAction::triggered, this,
          &TForm1::N14Click);
  AddSeparator(n1, "N13");
  auto* levels = new QActionGroup(this);
  levels->setObjectName(QStringLiteral("LevelGroup"));
  levels->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  constexpr std::array<const char*, MaxLevel> levelNames{"N16", "N21", "N31", "N41", "N51"};
  for (int level = MinLevel; level <= MaxLevel; ++level) {
    QAction* item = AddItem(n1, levelNames[level - 1], QStringLiteral("Уровень %1").arg(level));
    item->setCheckable(true);
    item->setActionGroup(levels);
    connect(item, &QAction::triggered, this, [this, level] { LevelItemClick(level); });
    LevelItems[level - 1] = item;
  }
  LevelItems[0]->setChecked(true);
  AddSeparator(n1, "N15");
  KeyboardPlayItem = AddItem(n1, "N17", QStringLiteral("Игра с клавиатуры"));
  KeyboardPlayItem->setCheckable(true);
  connect(KeyboardPlayItem, &QAction::triggered, this, &TForm1::SetKeyboardPlay);

  QMenu* n9 = AddMenu(bar, "N9", QStringLiteral("Справка"));
  QAction* n10 = AddItem(n9, "N10", QStringLiteral("Помощь"));
  n10->setShortcut(QKeySequence(Qt::Key_F1));
  n10->setShortcutContext(Qt::WindowShortcut);
  connect(n10, &QAction::triggered, this, &TForm1::N10Click);
  AddSeparator(n9, "N11");
  connect(AddItem(n9, "N12", QStringLiteral("О программе")), &QAction::triggered, this,
          &TForm1::N12Click);

  N7 = bar->addAction(QStringLiteral("Подсказка"));
  N7->setObjectName(QStringLiteral("N7"));
  connect(N7, &QAction::triggered, this, &TForm1::N7Click);
}

}  // namespace tsifrel
