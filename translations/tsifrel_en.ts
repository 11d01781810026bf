<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../window/access/Accessibility.cpp" line="298"/>
        <source>Листание строк</source>
        <translation>Scrolling rows</translation>
    </message>
</context>
<context>
    <name>AccessibleNews</name>
    <message>
        <location filename="../window/access/AccessibleNews.cpp" line="76"/>
        <source>Пар больше нет</source>
        <translation>No pairs left</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleNews.cpp" line="155"/>
        <source>Игра открыта: %1</source>
        <translation>Game opened: %1</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleNews.cpp" line="156"/>
        <source>Уровень %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleNews.cpp" line="159"/>
        <source>Игра сохранена: %1</source>
        <translation>Game saved: %1</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleNews.cpp" line="178"/>
        <source>Уже выбрана</source>
        <translation>Already chosen</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleNews.cpp" line="185"/>
        <source>Выбрана %1</source>
        <translation>%1 chosen</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleNews.cpp" line="193"/>
        <source>Вычеркнуты %1 и %2</source>
        <translation>Struck %1 and %2</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleNews.cpp" line="196"/>
        <source>Пара вычеркнута</source>
        <translation>Pair struck</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleNews.cpp" line="199"/>
        <source>Победа! Лист пуст</source>
        <translation>Victory! The sheet is empty</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleNews.cpp" line="204"/>
        <location filename="../window/access/AccessibleNews.cpp" line="217"/>
        <source>Пар: %1</source>
        <translation>Pairs: %1</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleNews.cpp" line="216"/>
        <source>Ход отменён: вернулись %1 и %2</source>
        <translation>Move undone: %1 and %2 are back</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleNews.cpp" line="229"/>
        <source>Переписано цифр: %1, строк: %2</source>
        <translation>Digits rewritten: %1, rows: %2</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleNews.cpp" line="240"/>
        <source>Новая игра, уровень %1. Прежняя игра заменена</source>
        <translation>New game, level %1. The previous game was replaced</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleNews.cpp" line="241"/>
        <source>Новая игра, уровень %1</source>
        <translation>New game, level %1</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleNews.cpp" line="328"/>
        <source>Доска, %1</source>
        <translation>Board, %1</translation>
    </message>
</context>
<context>
    <name>AccessibleTexts</name>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="20"/>
        <source>%1 выбрана</source>
        <translation>%1 chosen</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="23"/>
        <source>зачёркнута</source>
        <translation>struck</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="23"/>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="29"/>
        <source>строка %1, столбец %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="38"/>
        <source>выше</source>
        <translation>above</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="38"/>
        <source>ниже</source>
        <translation>below</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="40"/>
        <source>%1 нет цифр, столбец %2</source>
        <translation>no digits %1, column %2</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="48"/>
        <source>зачёркнута, %1</source>
        <translation>struck, %1</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="53"/>
        <source>пусто, %1</source>
        <translation>empty, %1</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="63"/>
        <source>%1, строка %2</source>
        <translation>%1, row %2</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="65"/>
        <source>%1, столбец %2</source>
        <translation>%1, column %2</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="73"/>
        <source>Первая строка</source>
        <translation>First row</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="77"/>
        <source>Последняя строка</source>
        <translation>Last row</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="80"/>
        <source>Начало строки</source>
        <translation>Start of row</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="83"/>
        <source>Конец строки</source>
        <translation>End of row</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="91"/>
        <source>Дальше цифр нет</source>
        <translation>No digits after this one</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="93"/>
        <source>Раньше цифр нет</source>
        <translation>No digits before this one</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="95"/>
        <source>Ниже цифр нет</source>
        <translation>No digits below</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="97"/>
        <source>Выше цифр нет</source>
        <translation>No digits above</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="110"/>
        <source>х</source>
        <translation>x</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="112"/>
        <source>Строка %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="117"/>
        <source>Нажатая цифра: нет</source>
        <translation>Pressed digit: none</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="121"/>
        <source>Нажатая цифра: %1, %2</source>
        <translation>Pressed digit: %1, %2</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="123"/>
        <source>Нажатая цифра: %1</source>
        <translation>Pressed digit: %1</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="129"/>
        <source>Лист пуст</source>
        <translation>The sheet is empty</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="133"/>
        <source>Видны строки %1–%2 из %3</source>
        <translation>Rows %1–%2 of %3 in view</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="137"/>
        <source>Кол-во пар: %1</source>
        <translation>Pairs struck: %1</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="141"/>
        <source>Кол-во строк: %1</source>
        <translation>Rows removed: %1</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="152"/>
        <source>Игра не идёт</source>
        <translation>No game in progress</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="156"/>
        <source>Выбрана %1</source>
        <translation>Chosen: %1</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="158"/>
        <source>Ничего не выбрано</source>
        <translation>Nothing chosen</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="145"/>
        <source>Пар: %1, строк: %2</source>
        <translation>Pairs: %1, rows: %2</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="161"/>
        <source>Подсказок осталось: %1</source>
        <translation>Hints left: %1</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="168"/>
        <source>%1 и %2 не соседи. Выбрана %2</source>
        <translation>%1 and %2 are not neighbours. %2 chosen</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="170"/>
        <source>%1 и %2 не равны и не дают 10. Выбрана %2</source>
        <translation>%1 and %2 are neither equal nor add up to 10. %2 chosen</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="178"/>
        <source>Убраны строки %1 и %2</source>
        <translation>Rows %1 and %2 removed</translation>
    </message>
    <message>
        <location filename="../window/access/AccessibleTexts.cpp" line="181"/>
        <location filename="../window/access/AccessibleTexts.cpp" line="184"/>
        <source>Убрана строка %1</source>
        <translation>Row %1 removed</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <location filename="../engine/Hints.cpp" line="13"/>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../engine/Hints.cpp" line="14"/>
        <source>Совпадений нет!</source>
        <translation>No matches!</translation>
    </message>
    <message>
        <location filename="../engine/Hints.cpp" line="15"/>
        <source>Существует как минимум %1 разных вариантов совпадений! Первое совпадение имеет следующие координаты: 1 кнопка %2-%3, 2 кнопка %4-%5</source>
        <translation>There are at least %1 different matches! The first match has these coordinates: first button %2-%3, second button %4-%5</translation>
    </message>
</context>
<context>
    <name>Rewrite</name>
    <message>
        <location filename="../engine/Rewrite.cpp" line="11"/>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <location filename="../engine/Rewrite.cpp" line="13"/>
        <source>Лист заполнен до предела: переписать цифры нельзя.</source>
        <translation>The sheet is full to its limit: the digits cannot be rewritten.</translation>
    </message>
</context>
<context>
    <name>SaveCommands</name>
    <message>
        <location filename="../savegame/SaveCommands.cpp" line="12"/>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location filename="../savegame/SaveCommands.cpp" line="13"/>
        <source>Сохранить данную игру?</source>
        <translation>Save this game?</translation>
    </message>
    <message>
        <location filename="../savegame/SaveCommands.cpp" line="14"/>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <location filename="../savegame/SaveCommands.cpp" line="15"/>
        <source>Данный файл испорчен физическим лицом или сбоем программы, он будет удален!</source>
        <translation>This file has been damaged by a person or by a program failure; it will be deleted!</translation>
    </message>
    <message>
        <location filename="../savegame/SaveCommands.cpp" line="18"/>
        <source>Данный файл испорчен или не существует!</source>
        <translation>This file is damaged or does not exist!</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../savegame/SaveFile.cpp" line="30"/>
        <source>Не удалось записать файл &quot;%1&quot;: %2</source>
        <translation>Could not write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../savegame/SaveFile.cpp" line="31"/>
        <source>Не удалось записать файл &quot;%1&quot;: из этого канала никто не читает</source>
        <translation>Could not write the file &quot;%1&quot;: nothing reads from this pipe</translation>
    </message>
    <message>
        <location filename="../savegame/SaveFile.cpp" line="33"/>
        <source>Не удалось записать файл &quot;%1&quot;: он не принимает все данные сразу</source>
        <translation>Could not write the file &quot;%1&quot;: it does not take all the data at once</translation>
    </message>
</context>
<context>
    <name>SavedGameDialogs</name>
    <message>
        <location filename="../window/dialogs/SavedGameDialogs.cpp" line="21"/>
        <source>Сохраненные игры (*.sav)</source>
        <translation>Saved games (*.sav)</translation>
    </message>
    <message>
        <location filename="../window/dialogs/SavedGameDialogs.cpp" line="45"/>
        <source>Файл %1 не существует.
Создать его?</source>
        <translation>The file %1 does not exist.
Create it?</translation>
    </message>
</context>
<context>
    <name>tsifrel::HelpViewer</name>
    <message>
        <location filename="../window/dialogs/HelpViewer.cpp" line="12"/>
        <source>Цифрель: справка</source>
        <translation>Tsifrel: Help</translation>
    </message>
    <message>
        <location filename="../window/dialogs/HelpViewer.cpp" line="32"/>
        <source>Файл справки «%1» не удалось открыть.</source>
        <translation>The help file “%1” could not be opened.</translation>
    </message>
</context>
<context>
    <name>tsifrel::PictureOpenDialog</name>
    <message>
        <location filename="../window/dialogs/PictureOpenDialog.cpp" line="18"/>
        <source>Картинки (%1)</source>
        <translation>Pictures (%1)</translation>
    </message>
    <message>
        <location filename="../window/dialogs/PictureOpenDialog.cpp" line="19"/>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>tsifrel::TForm1</name>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="93"/>
        <source>Кол-во пар</source>
        <translation>Pairs struck</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="97"/>
        <source>Количество сокращенных пар цифр</source>
        <translation>Number of pairs of digits struck out</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="98"/>
        <source>Кол-во строк</source>
        <translation>Rows removed</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="102"/>
        <source>Количество сокращенных нулевых строк</source>
        <translation>Number of emptied rows removed</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="114"/>
        <source>Прокрутка</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="116"/>
        <source>Перепись цифр</source>
        <translation>Rewrite the digits</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="123"/>
        <source>Нажатая цифра</source>
        <translation>Pressed digit</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="128"/>
        <source>&amp;Undo</source>
        <extracomment>The Undo button&apos;s caption; the letter after &apos;&amp;&apos; is its access key (Alt+U).</extracomment>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="130"/>
        <source>Отмена хода</source>
        <translation>Undo a move</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="131"/>
        <source>Отменить ход</source>
        <translation>Undo move</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="144"/>
        <source>Доска</source>
        <translation>Board</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="162"/>
        <source>Край доски сверху</source>
        <translation>Top edge of the board</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="167"/>
        <source>Край доски снизу</source>
        <translation>Bottom edge of the board</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="198"/>
        <source>ПОБЕДА</source>
        <translation>WINNER</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="201"/>
        <source>ПО
БЕ
ДА</source>
        <extracomment>The victory banner: its name above (ПОБЕДА) on three lines of very large letters, about two letters a line.</extracomment>
        <translation>WI
NN
ER</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="212"/>
        <location filename="../window/form/FormLayout.cpp" line="218"/>
        <location filename="../window/form/FormMenu.cpp" line="102"/>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="220"/>
        <source>Автор программы</source>
        <translation>Author</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="223"/>
        <source>Команда
проекта
«Цифрель»</source>
        <extracomment>The author, on the three lines under &quot;Автор программы&quot;.</extracomment>
        <translation>The
Tsifrel
project team</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="229"/>
        <source>Огромная благодарность:</source>
        <translation>Many thanks:</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="234"/>
        <source>первым игрокам
и испытателям
головоломки,
а также:
всем кто помогал
в разработке.</source>
        <extracomment>Whom the thanks above go to, on six short lines: the first three (in green) to the first players and testers, the last three (in olive) to everyone who helped.</extracomment>
        <translation>to the first players
and testers
of the puzzle,
and also
to all who helped
in its making.</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="244"/>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="260"/>
        <source>Параметры фона</source>
        <translation>Background style</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="264"/>
        <source>Параметры
фона</source>
        <extracomment>The heading of the background settings panel, on two lines, the second shorter.</extracomment>
        <translation>Background
style</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="270"/>
        <source>Картинка</source>
        <translation>Picture</translation>
    </message>
    <message>
        <location filename="../window/form/FormLayout.cpp" line="275"/>
        <source>Cетка</source>
        <translation>Grid</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="58"/>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="59"/>
        <source>Новая игра</source>
        <translation>New Game</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="61"/>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="64"/>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="68"/>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="70"/>
        <source>Свойства</source>
        <translation>Options</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="72"/>
        <source>Параметры</source>
        <extracomment>The menu item that shows the panel of the board&apos;s background (a picture or a grid).</extracomment>
        <translation>Background</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="79"/>
        <source>Уровень %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="87"/>
        <source>Игра с клавиатуры</source>
        <translation>Keyboard Play</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="91"/>
        <source>Игра с клавиатуры включена</source>
        <translation>Keyboard play on</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="92"/>
        <source>Игра с клавиатуры выключена</source>
        <translation>Keyboard play off</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="95"/>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="97"/>
        <source>Помощь</source>
        <extracomment>The menu item that opens the help page (F1).</extracomment>
        <translation>Contents</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="105"/>
        <source>Подсказка</source>
        <extracomment>A command on the menu bar itself: how many pairs can be struck and where the first is.</extracomment>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../window/form/FormHandlers.cpp" line="55"/>
        <location filename="../window/form/FormPanels.cpp" line="79"/>
        <location filename="../window/form/FormPanels.cpp" line="86"/>
        <source>Цифрель</source>
        <translation>Tsifrel</translation>
    </message>
    <message>
        <location filename="../window/form/FormPanels.cpp" line="80"/>
        <source>Не удалось загрузить картинку %1: это не файл.</source>
        <translation>Could not load the picture %1: it is not a file.</translation>
    </message>
    <message>
        <location filename="../window/form/FormPanels.cpp" line="87"/>
        <source>Не удалось загрузить картинку %1: %2</source>
        <translation>Could not load the picture %1: %2</translation>
    </message>
    <message>
        <location filename="../window/form/Unit1.cpp" line="34"/>
        <source>Цифрель Beta 1.10</source>
        <translation>Tsifrel Beta 1.10</translation>
    </message>
    <message>
        <location filename="../window/form/FormHandlers.cpp" line="38"/>
        <source>Недостаточно памяти для этого действия.</source>
        <translation>Not enough memory for this action.</translation>
    </message>
    <message>
        <location filename="../window/form/FormKeyboard.cpp" line="206"/>
        <source>Здесь нет цифры</source>
        <translation>No digit here</translation>
    </message>
    <message>
        <location filename="../window/form/FormKeyboard.cpp" line="232"/>
        <source>Нечего отменять</source>
        <translation>Nothing to undo</translation>
    </message>
</context>
</TS>
