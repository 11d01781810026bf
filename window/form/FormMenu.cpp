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

// A menu command runs only while the window takes input: a screen reader can trigger an item
// while a box is open, past the window system. A refused item keeps the check mark it had.
void TForm1::OnCommand(QAction* item, const std::function<void()>& handler) {
  connect(item, &QAction::triggered, this, [this, handler] {
    if (TakesInput()) {
      handler();
      return;
    }
    SyncControls();
    KeyboardPlayItem->setChecked(KeyboardPlay_);
  });
}

void TForm1::CreateMenu() {
  QMenuBar* bar = menuBar();
  // The height the window's size is reckoned with before the window exists (the scale that fits
  // the screen); the layout's font gives the menu bar this height at any scale anyway.
  bar->setFixedHeight(MenuBarHeight);
  auto* barStyle = new MenuBarStyle(QString::fromLatin1(BaseStyleName));
  barStyle->setParent(bar);
  bar->setStyle(barStyle);

  QMenu* a1 = AddMenu(bar, "A1", tr("Игра"));
  OnCommand(AddItem(a1, "N2", tr("Новая игра")), [this] { N2Click(); });
  AddSeparator(a1, "N5");
  QAction* n3 = AddItem(a1, "N3", tr("Открыть"));
  n3->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  OnCommand(n3, [this] { N3Click(); });
  QAction* n4 = AddItem(a1, "N4", tr("Сохранить"));
  n4->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  OnCommand(n4, [this] { N4Click(); });
  AddSeparator(a1, "N8");
  OnCommand(AddItem(a1, "N6", tr("Выход")), [this] { N6Click(); });

  QMenu* n1 = AddMenu(bar, "N1", tr("Свойства"));
  //: The menu item that shows the panel of the board's background (a picture or a grid).
  OnCommand(AddItem(n1, "N14", tr("Параметры")), [this] { N14Click(); });
  AddSeparator(n1, "N13");
  auto* levels = new QActionGroup(this);
  levels->setObjectName(QStringLiteral("LevelGroup"));
  levels->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  constexpr std::array<const char*, MaxLevel> levelNames{"N16", "N21", "N31", "N41", "N51"};
  for (int level = MinLevel; level <= MaxLevel; ++level) {
    QAction* item = AddItem(n1, levelNames[level - 1], tr("Уровень %1").arg(level));
    item->setCheckable(true);
    item->setActionGroup(levels);
    OnCommand(item, [this, level] { LevelItemClick(level); });
    LevelItems[level - 1] = item;
  }
  LevelItems[0]->setChecked(true);
  AddSeparator(n1, "N15");
  KeyboardPlayItem = AddItem(n1, "N17", tr("Игра с клавиатуры"));
  KeyboardPlayItem->setCheckable(true);
  OnCommand(KeyboardPlayItem, [this] {
    SetKeyboardPlay(KeyboardPlayItem->isChecked());
    News_->Say(KeyboardPlay_ ? tr("Игра с клавиатуры включена")
                             : tr("Игра с клавиатуры выключена"));
  });

  QMenu* n9 = AddMenu(bar, "N9", tr("Справка"));
  //: The menu item that opens the help page (F1).
  QAction* n10 = AddItem(n9, "N10", tr("Помощь"));
  n10->setShortcut(QKeySequence(Qt::Key_F1));
  n10->setShortcutContext(Qt::WindowShortcut);
  OnCommand(n10, [this] { N10Click(); });
  AddSeparator(n9, "N11");
  OnCommand(AddItem(n9, "N12", tr("О программе")), [this] { N12Click(); });

  //: A command on the menu bar itself: how many pairs can be struck and where the first is.
  N7 = bar->addAction(tr("Подсказка"));
  N7->setObjectName(QStringLiteral("N7"));
  N7->setShortcut(QKeySequence(Qt::Key_F3));
  N7->setShortcutContext(Qt::WindowShortcut);
  OnCommand(N7, [this] { N7Click(); });
}

}  // namespace tsifrel
