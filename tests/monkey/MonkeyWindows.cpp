// The monkey's events on the main window, the help viewer and another program's window.

#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include "Monkey.h"
#include "window/controls/CellButton.h"
#include "window/controls/Panel.h"
#include "window/controls/RadioButton.h"
#include "window/controls/UpDown.h"
#include "window/dialogs/HelpViewer.h"
#include "window/form/Unit1.h"

namespace tsifrel::monkey {
namespace {

// One entry of a key table: a zero Key stands for a letter key drawn afresh by LetterKey at each
// use, pressed with the listed modifiers. Weight is the entry's share in Random_.Weighted.
struct KeyChoice {
  int Key;
  Qt::KeyboardModifiers Modifiers;
  int Weight;
};

// Each of the three groups is drawn one time in three, then a key within it, so a given Latin
// letter comes one time in 78, a given digit one time in 30, and a given key of the third group
// one time in 96.
int LetterKey(MonkeyRandom& random) {
  // Latin letters, digits and the Cyrillic capitals (the access keys of the Russian buttons).
  switch (random.Below(3)) {
    case 0:
      return Qt::Key_A + static_cast<int>(random.Below(26));
    case 1:
      return Qt::Key_0 + static_cast<int>(random.Below(10));
    default:
      // Below(32) gives the 32 codes 0x410 to 0x42F, the same range TextOf turns into text.
      return 0x410 + static_cast<int>(random.Below(32));
  }
}

// The menu commands, each with how often the monkey runs it directly. The file dialogs of Open
// and Save take a hundred times as long as any other event, and Exit starts the program
// again: these come seldom, so that they do not take up the run.
struct Command {
  const char* Name;
  int Weight;
};
// The weights add up to 159, so with every command enabled N2 comes 40 times in 159 and N6 once.
// RunCommandDirectly sets the weight of a disabled command to 0.
constexpr Command Commands[] = {{"N2", 40},  {"N3", 4},   {"N4", 4},  {"N6", 1},  {"N14", 15},
                                {"N16", 8},  {"N21", 8},  {"N31", 8}, {"N41", 8}, {"N51", 8},
                                {"N10", 15}, {"N12", 15}, {"N7", 25}};

}  // namespace

// Looks the action up by its object name among the window's children. Null when no child has that
// name.
QAction* Monkey::FormAction(const char* name) const {
  return Form_->findChild<QAction*>(QString::fromLatin1(name));
}

// A program start: a new main window, shown and made active, which runs its start-up steps.
void Monkey::StartProgram() {
  Note("start the program");
  Count("program started");
  // The controls are built from the window, so they are released before it and built again only
  // once the new window exists.
  Controls_.reset();
  Form_.reset();
  Form_ = std::make_unique<TForm1>();
  // The value the game asks for through TimeOfDaySeed comes from the run's generator, so the run's
  // seed fixes it too.
  Form_->GameState().TimeOfDaySeed = [this] { return Random_.Next32(); };
  Controls_ = std::make_unique<FormControls>(*Form_);
  BannerCounted_ = false;
  // Every trigger of a listed command, from a menu, a key or RunCommandDirectly, is counted under
  // its name. The name is copied into a std::string for the lambda to hold.
  for (const Command& command : Commands) {
    const std::string name = command.Name;
    connect(FormAction(command.Name), &QAction::triggered, this,
            [this, name] { Count("command " + name); });
  }
  Form_->show();
  Form_->activateWindow();
  // On X11 activation is the window manager's and comes later, so this waits for it first. The
  // loop below still gives the event loop up to 100 more turns on every platform.
  if (Options_.OnX11()) {
    WaitFor([this] { return Form_->isActiveWindow(); }, 5000);
  }
  for (int turn = 0; turn < 100 && !Form_->isActiveWindow(); ++turn) {
    QCoreApplication::processEvents();
  }
  // A window that never became active is a finding and not a stop: the run goes on with it.
  if (!Form_->isActiveWindow()) {
    Report({"start-up", "the main window did not become active"});
  }
}

void Monkey::ActOnWindows() {
  // A window that was closed, for example through the close box of ActOnWindowFrame, or never made
  // is started anew. Starting it takes this whole event.
  if (!Form_ || !Form_->isVisible()) {
    StartProgram();
    return;
  }
  // Long sheets make every event slow: the longer the sheet, the likelier a new game.
  const auto rows = static_cast<std::uint64_t>(TheGame().Sheet.size());
  // The integer formula gives 0 below 2021 rows, so short sheets never force this. At 200000 rows
  // it gives 50, a draw of 5 percent, and it stays under 100, that is under 10 percent, however
  // long the sheet grows.
  if (Random_.Below(1000) < 100 * rows / (rows + 200000)) {
    StartNewGameNow("the sheet is long");
    return;
  }
  auto* help = Form_->findChild<HelpViewer*>();
  const bool helpShown = help != nullptr && help->isVisible();
  const bool otherShown = OtherProgram_->isVisible();
  // A help viewer that is not shown gets weight 0, so Weighted never draws it. A shown viewer
  // weighs 50 while active and 8 otherwise, against 100 for the main window.
  const int helpWeight = !helpShown ? 0 : help->isActiveWindow() ? 50 : 8;
  // The other program can be drawn only while it is shown. ActOnOtherProgram may hide it, and only
  // ActOnWindowFrame shows it again.
  switch (Random_.Weighted({100, helpWeight, otherShown ? 3 : 0})) {
    case 0:
      ActOnForm();
      break;
    case 1:
      ActOnHelpViewer(help);
      break;
    default:
      ActOnOtherProgram();
      break;
  }
}

void Monkey::StartNewGameNow(const char* why) {
  // N2 is listed twice, so it is drawn 2 times in 7 and each other item 1 time in 7.
  static constexpr const char* Items[] = {"N2", "N2", "N16", "N21", "N31", "N41", "N51"};
  const char* item = Items[Random_.Below(std::size(Items))];
  Note(std::string("command ") + item + " directly (" + why + ")");
  FormAction(item)->trigger();
}

void Monkey::ActOnForm() {
  // The weights add up to 970: a control click comes about 46 percent of the time and a key about
  // 30 percent, while the window frame comes 10 times in 970.
  switch (Random_.Weighted({450, 80, 20, 290, 80, 20, 20, 10})) {
    case 0:
      ClickControl();
      break;
    case 1:
      ClickAnywhere();
      break;
    case 2:
      DoubleClickControl();
      break;
    case 3:
      PressFormKey();
      break;
    case 4:
      RunCommandDirectly();
      break;
    case 5:
      OpenMenuWithMouse();
      break;
    case 6:
      MakeActive(Form_.get());
      Note("form: Alt alone");
      KeyTo(Form_.get(), Qt::Key_Alt);
      break;
    default:
      ActOnWindowFrame();
      break;
  }
}

// A click on one of the window's controls: often a cell button, now and then the spin
// control, else any control the window shows (labels, panels, the menu bar included).
void Monkey::ClickControl() {
  QWidget* target = nullptr;
  // A cell button 45 times in 100, the spin control 8 times and any shown control 47 times. When
  // no cell button qualifies, target stays null and the click falls through to any shown control.
  const std::size_t kind = Random_.Weighted({45, 8, 47});
  if (kind == 0) {
    std::vector<QWidget*> cells;
    for (const auto& row : Controls_->Grid) {
      for (CellButton* button : row) {
        if (!button->isHidden()) {
          cells.push_back(button);
        }
      }
    }
    // The edge buttons while they show a digit, now and then also while they do not.
    const bool anyEdge = Random_.Chance(1, 20);
    // With anyEdge, drawn once in 20, the disabled edge buttons join the choice as well.
    for (const auto* edge : {&Controls_->TopEdge, &Controls_->BottomEdge}) {
      for (CellButton* button : *edge) {
        if (anyEdge || button->isEnabled()) {
          cells.push_back(button);
        }
      }
    }
    if (!cells.empty()) {
      target = Random_.Pick(cells);
    }
  } else if (kind == 1) {
    target = Controls_->UpDown1;
  }
  if (target == nullptr) {
    std::vector<QWidget*> shown;
    // Only controls of this window itself that have a size are taken. Children that live in a
    // window of their own, such as the help viewer, are left out. Pick needs at least one.
    for (QWidget* control : Form_->findChildren<QWidget*>()) {
      if (control->window() == Form_.get() && control->isVisible() && control->width() > 0 &&
          control->height() > 0) {
        shown.push_back(control);
      }
    }
    target = Random_.Pick(shown);
  }
  const Qt::MouseButton button = AnyButton();
  const QPoint point = AnyPointOf(*target);
  // A modifier comes once in 20 clicks, Shift and Control each once in 40.
  const Qt::KeyboardModifiers modifiers =
      Random_.Chance(1, 20) ? (Random_.Chance(1, 2) ? Qt::ShiftModifier : Qt::ControlModifier)
                            : Qt::NoModifier;
  MakeActive(Form_.get());
  Note("form: " + KeyName(0, modifiers) +
       std::string(button == Qt::LeftButton    ? "left"
                   : button == Qt::RightButton ? "right"
                                               : "middle") +
       " click on " + NameOf(target) + " at " + std::to_string(point.x()) + "," +
       std::to_string(point.y()));
  ClickOn(target, point, button, modifiers);
}

// A click anywhere in the window, on a control or on an empty place.
void Monkey::ClickAnywhere() {
  const QPoint point = AnyPointOf(*Form_);
  const Qt::MouseButton button = AnyButton();
  MakeActive(Form_.get());
  Note("form: click (button " + std::to_string(static_cast<int>(button)) + ") at " +
       std::to_string(point.x()) + "," + std::to_string(point.y()) + " over " +
       NameOf(Form_->childAt(point)));
  ClickOn(Form_.get(), point, button);
}

void Monkey::DoubleClickControl() {
  std::vector<QWidget*> targets;
  for (auto* radio : Form_->findChildren<RadioButton*>()) {
    if (radio->isVisible()) {
      targets.push_back(radio);
    }
  }
  // With no radio button visible, or one time in 3, a random grid cell and Panel5 join the choice.
  // The cell may be a hidden one.
  if (targets.empty() || Random_.Chance(1, 3)) {
    targets.push_back(Controls_->Grid[Random_.Below(ViewRowCount)][Random_.Below(ColumnCount)]);
    targets.push_back(Controls_->Panel5);
  }
  QWidget* target = Random_.Pick(targets);
  const QPoint point = AnyPointOf(*target);
  MakeActive(Form_.get());
  Note("form: double click on " + NameOf(target));
  DoubleClickOn(target, point, Qt::LeftButton);
}

void Monkey::PressFormKey() {
  // The weights add up to 85. The two zero keys are letters from LetterKey: with Alt 2 times in
  // 85, without a modifier 3 times.
  static const std::vector<KeyChoice> Keys{{Qt::Key_Tab, Qt::NoModifier, 14},
                                           {Qt::Key_Backtab, Qt::ShiftModifier, 7},
                                           {Qt::Key_Tab, Qt::ShiftModifier, 2},
                                           {Qt::Key_Left, Qt::NoModifier, 10},
                                           {Qt::Key_Right, Qt::NoModifier, 10},
                                           {Qt::Key_Up, Qt::NoModifier, 8},
                                           {Qt::Key_Down, Qt::NoModifier, 8},
                                           {Qt::Key_Return, Qt::NoModifier, 3},
                                           {Qt::Key_Enter, Qt::KeypadModifier, 1},
                                           {Qt::Key_Space, Qt::NoModifier, 6},
                                           {Qt::Key_Escape, Qt::NoModifier, 4},
                                           {Qt::Key_U, Qt::AltModifier, 2},
                                           {0, Qt::AltModifier, 2},
                                           {Qt::Key_F1, Qt::NoModifier, 2},
                                           {0, Qt::NoModifier, 3},
                                           {Qt::Key_PageDown, Qt::NoModifier, 1},
                                           {Qt::Key_Home, Qt::NoModifier, 1},
                                           {Qt::Key_Tab, Qt::ControlModifier, 1}};
  std::vector<int> weights;
  for (const KeyChoice& choice : Keys) {
    weights.push_back(choice.Weight);
  }
  const KeyChoice& choice = Keys[Random_.Weighted(weights)];
  const int key = choice.Key != 0 ? choice.Key : LetterKey(Random_);
  // Mostly into the main window; now and then into whatever window has the focus.
  QWidget* window = Form_.get();
  // One time in 8 the key goes to whatever window is active, without activating the main window
  // first. Otherwise the main window is made active before the key.
  if (Random_.Chance(1, 8) && QApplication::activeWindow() != nullptr) {
    window = QApplication::activeWindow();
  } else {
    MakeActive(Form_.get());
  }
  const QWidget* focus = QApplication::focusWidget();
  Note("key " + KeyName(key, choice.Modifiers) + " into " + NameOf(window) + " (focus on " +
       NameOf(focus) + ")");
  // The text is the key's unmodified text, so Alt+U still carries "u".
  Routed(Input_.Key(window->windowHandle(), key, choice.Modifiers, WindowInput::TextOf(key)));
}

void Monkey::RunCommandDirectly() {
  std::vector<int> weights;
  for (const Command& command : Commands) {
    // A disabled command gets weight 0, so Weighted never returns it.
    weights.push_back(FormAction(command.Name)->isEnabled() ? command.Weight : 0);
  }
  const Command& command = Commands[Random_.Weighted(weights)];
  Note(std::string("command ") + command.Name + " directly");
  FormAction(command.Name)->trigger();
}

// A click on a menu of the menu bar (or on "Подсказка", which is a command of its own).
void Monkey::OpenMenuWithMouse() {
  QMenuBar* bar = Form_->menuBar();
  const QList<QAction*> menus = bar->actions();
  QAction* menu = Random_.Pick(menus);
  const QRect place = bar->actionGeometry(menu);
  // std::max keeps the bound at 1 or more, so a menu of zero width or height still gives a point,
  // its corner, and Below never gets 0.
  const QPoint point(place.left() + static_cast<int>(Random_.Below(std::max(1, place.width()))),
                     place.top() + static_cast<int>(Random_.Below(std::max(1, place.height()))));
  MakeActive(Form_.get());
  Note("menu bar: click on " + NameOf(menu));
  // Left 9 times in 10. Otherwise AnyButton draws one, which may again be the left.
  ClickOn(bar, point, Random_.Chance(9, 10) ? Qt::LeftButton : AnyButton());
}

// What the window manager does to the window: the player turns to another program and back,
// minimises and restores the window, or clicks its close box.
void Monkey::ActOnWindowFrame() {
  // 45, 25, 20 and 10 percent. The second case leaves the other program active, so later events on
  // the main window arrive while it is inactive until something activates it.
  switch (Random_.Weighted({45, 25, 20, 10})) {
    case 0:
      Note("switch to another program and back");
      OtherProgram_->show();
      MakeActive(OtherProgram_.get());
      MakeActive(Form_.get());
      break;
    case 1:
      Note("switch to another program");
      OtherProgram_->show();
      MakeActive(OtherProgram_.get());
      break;
    case 2:
      Note("minimise and restore the window");
      Form_->showMinimized();
      // Lets the minimised state be handled before the window is restored, so the two steps do not
      // merge into nothing.
      QCoreApplication::processEvents();
      Form_->showNormal();
      MakeActive(Form_.get());
      break;
    default:
      Note("close box");
      // A closed window is no longer visible, so the next ActOnWindows starts the program again.
      Form_->close();
      break;
  }
}

void Monkey::ActOnHelpViewer(QWidget* help) {
  // One time in 5 the viewer is left inactive, so the click or key reaches it while another window
  // is active.
  if (Random_.Chance(4, 5)) {
    MakeActive(help);
  }
  // A click 35 times in 100, else a key from the table below.
  if (Random_.Chance(35, 100)) {
    const QPoint point = AnyPointOf(*help);
    QWidget* under = help->childAt(point);
    Note("help viewer: click at " + std::to_string(point.x()) + "," + std::to_string(point.y()) +
         " over " + NameOf(under));
    ClickOn(help, point, AnyButton());
    return;
  }
  // The weights add up to 64, with Escape 20 times in 64.
  static const std::vector<KeyChoice> Keys{
      {Qt::Key_Escape, Qt::NoModifier, 20},    {Qt::Key_Tab, Qt::NoModifier, 8},
      {Qt::Key_Backtab, Qt::ShiftModifier, 4}, {Qt::Key_Down, Qt::NoModifier, 6},
      {Qt::Key_Up, Qt::NoModifier, 4},         {Qt::Key_PageDown, Qt::NoModifier, 4},
      {Qt::Key_PageUp, Qt::NoModifier, 2},     {Qt::Key_Home, Qt::NoModifier, 2},
      {Qt::Key_End, Qt::NoModifier, 2},        {Qt::Key_Return, Qt::NoModifier, 3},
      {Qt::Key_Space, Qt::NoModifier, 3},      {Qt::Key_A, Qt::ControlModifier, 2},
      {Qt::Key_C, Qt::ControlModifier, 2},     {Qt::Key_F1, Qt::NoModifier, 2}};
  std::vector<int> weights;
  for (const KeyChoice& choice : Keys) {
    weights.push_back(choice.Weight);
  }
  const KeyChoice& choice = Keys[Random_.Weighted(weights)];
  Note("help viewer: key " + KeyName(choice.Key, choice.Modifiers));
  KeyTo(help, choice.Key, choice.Modifiers);
}

void Monkey::ActOnOtherProgram() {
  // A click 50 percent of the time, a letter key 30 percent, hiding 20 percent. Once hidden,
  // ActOnWindows stops choosing it until ActOnWindowFrame shows it again.
  switch (Random_.Weighted({50, 30, 20})) {
    case 0: {
      MakeActive(OtherProgram_.get());
      const QPoint point = AnyPointOf(*OtherProgram_);
      Note("another program: click");
      ClickOn(OtherProgram_.get(), point, AnyButton());
      break;
    }
    case 1:
      Note("another program: key");
      KeyTo(OtherProgram_.get(), LetterKey(Random_));
      break;
    default:
      Note("another program closes");
      OtherProgram_->hide();
      break;
  }
}

}  // namespace tsifrel::monkey
