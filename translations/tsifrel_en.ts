<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Hints</name>
    <message>
        <location filename="../engine/Hints.cpp" line="12"/>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../engine/Hints.cpp" line="13"/>
        <source>Совпадений нет!</source>
        <translation>No matches!</translation>
    </message>
    <message>
        <location filename="../engine/Hints.cpp" line="14"/>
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
        <location filename="../window/form/FormMenu.cpp" line="81"/>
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
        <location filename="../window/form/FormMenu.cpp" line="41"/>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="42"/>
        <source>Новая игра</source>
        <translation>New Game</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="44"/>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="47"/>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="51"/>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="53"/>
        <source>Свойства</source>
        <translation>Options</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="55"/>
        <source>Параметры</source>
        <extracomment>The menu item that shows the panel of the board&apos;s background (a picture or a grid).</extracomment>
        <translation>Background</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="62"/>
        <source>Уровень %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="70"/>
        <source>Игра с клавиатуры</source>
        <translation>Keyboard Play</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="74"/>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="76"/>
        <source>Помощь</source>
        <extracomment>The menu item that opens the help page (F1).</extracomment>
        <translation>Contents</translation>
    </message>
    <message>
        <location filename="../window/form/FormMenu.cpp" line="84"/>
        <source>Подсказка</source>
        <extracomment>A command on the menu bar itself: how many pairs can be struck and where the first is.</extracomment>
        <translation>Hint</translation>
    </message>
    <message>
        <location filename="../window/form/FormPanels.cpp" line="79"/>
        <location filename="../window/form/FormPanels.cpp" line="86"/>
        <location filename="../window/form/Unit1.cpp" line="383"/>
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
        <location filename="../window/form/Unit1.cpp" line="53"/>
        <source>Цифрель Beta 1.10</source>
        <translation>Tsifrel Beta 1.10</translation>
    </message>
    <message>
        <location filename="../window/form/Unit1.cpp" line="367"/>
        <source>Недостаточно памяти для этого действия.</source>
        <translation>Not enough memory for this action.</translation>
    </message>
</context>
</TS>
