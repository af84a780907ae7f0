<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu">
<context>
    <name>CoreText</name>
    <message numerus="yes">
        <source> Megveszem a kezdést %n pontért!</source>
        <translation>
            <numerusform> I'll buy the start for %n point!</numerusform>
            <numerusform> I'll buy the start for %n points!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Eladom a kezdést %n pontért!</source>
        <translation>
            <numerusform> I'll sell the start for %n point!</numerusform>
            <numerusform> I'll sell the start for %n points!</numerusform>
        </translation>
    </message>
    <message>
        <source> Passz...</source>
        <translation> Pass...</translation>
    </message>
    <message numerus="yes">
        <source> Gratulálok, nyertél %n pontot!</source>
        <translation>
            <numerusform> Congratulations, you won %n point!</numerusform>
            <numerusform> Congratulations, you won %n points!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Sajnálom, vesztettél %n pontot!</source>
        <translation>
            <numerusform> Sorry, you lost %n point!</numerusform>
            <numerusform> Sorry, you lost %n points!</numerusform>
        </translation>
    </message>
    <message>
        <source> Fénykép </source>
        <translation> Photo </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kebda 1.1 - Súgó</source>
        <translation>Kebda 1.1 - Help</translation>
    </message>
</context>
<context>
    <name>PlayerPictures</name>
    <message>
        <source>Ennek a képnek a neve nem tárolható a pontokat tároló fájlban:
%1

A név sortörést vagy más, a fájlban nem tárolható jelet tartalmaz. Nevezd át a képet, és válaszd ki újra.</source>
        <translation>The name of this picture cannot be kept in the score file:
%1

The name holds a line break or another character the file cannot keep. Rename the picture and choose it again.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>A pontokat tároló fájl nem hozható létre:
%1
%2

A játék folytatódik, de a pontszámok nem lesznek elmentve.</source>
        <translation>The score file cannot be created:
%1
%2

The game goes on, but the scores will not be saved.</translation>
    </message>
    <message>
        <source>A pontokat tároló fájl nem olvasható:
%1
%2

A játék 100 ponttal indul, és a pontszámok most nem lesznek elmentve, hogy a fájlban tárolt pontok megmaradjanak.</source>
        <translation>The score file cannot be read:
%1
%2

The game starts with 100 points, and the scores will not be saved this time, so that the points kept in the file stay as they are.</translation>
    </message>
    <message>
        <source>A pontokat egy másik Kebda ablak használja:
%1

Ebben az ablakban is játszhatsz, de az itt szerzett pontok nem lesznek elmentve, hogy a másik ablak pontjai ne vesszenek el.</source>
        <translation>Another Kebda window is using the scores:
%1

You can play in this window too, but the points won here will not be saved, so that the other window's points are not lost.</translation>
    </message>
    <message>
        <source>A pontszámok nem menthetők ide:
%1
%2

A játék folytatódik; a pontok a memóriában megmaradnak.</source>
        <translation>The scores cannot be saved here:
%1
%2

The game goes on; the points are kept in memory.</translation>
    </message>
    <message>
        <source>Kebda 1.1 - Kártyajáték</source>
        <translation>Kebda 1.1 - Card Game</translation>
    </message>
    <message>
        <source>Új osztás</source>
        <translation>New deal</translation>
    </message>
    <message>
        <source>Súgó</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Játékos kép kiválasztása</source>
        <translation>Choose a player picture</translation>
    </message>
    <message>
        <source>Mind</source>
        <comment>picture dialog: the filter of every picture kind</comment>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A program nem indítható:
%1</source>
        <translation>The program cannot start:
%1</translation>
    </message>
</context>
</TS>
