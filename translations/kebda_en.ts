<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu">
<context>
    <name>AnalysisTexts</name>
    <message numerus="yes">
        <source>Eladod a jobb oldalinak %n pontért</source>
        <translation>
            <numerusform>You sell it to the right for %n point</numerusform>
            <numerusform>You sell it to the right for %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eladod a szemben ülőnek %n pontért</source>
        <translation>
            <numerusform>You sell it across the table for %n point</numerusform>
            <numerusform>You sell it across the table for %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eladod a bal oldalinak %n pontért</source>
        <translation>
            <numerusform>You sell it to the left for %n point</numerusform>
            <numerusform>You sell it to the left for %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>Megtartod a kezdést</source>
        <translation>You keep the start</translation>
    </message>
    <message numerus="yes">
        <source>Megveszed %n pontért</source>
        <translation>
            <numerusform>You buy it for %n point</numerusform>
            <numerusform>You buy it for %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>Nem veszed meg</source>
        <translation>You do not buy it</translation>
    </message>
    <message>
        <source>Passz</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>%1 az %2. sorra</source>
        <translation>%1 on pile %2</translation>
    </message>
    <message>
        <source>%1 a %2. sorra</source>
        <translation>%1 on pile %2</translation>
    </message>
    <message numerus="yes">
        <source>hiba: %n pont</source>
        <translation>
            <numerusform>mistake: %n point</numerusform>
            <numerusform>mistake: %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nagy hiba: %n pont</source>
        <translation>
            <numerusform>blunder: %n point</numerusform>
            <numerusform>blunder: %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>jó döntés</source>
        <translation>good decision</translation>
    </message>
    <message>
        <source>Pontok az asztalon hagyva: %1</source>
        <translation>Points left on the table: %1</translation>
    </message>
    <message>
        <source>%1 ± %2</source>
        <translation>%1 ± %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message numerus="yes">
        <source> Megveszem a kezdést %n pontért!</source>
        <translation>
            <numerusform> I&apos;ll buy the start for %n point!</numerusform>
            <numerusform> I&apos;ll buy the start for %n points!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Eladom a kezdést %n pontért!</source>
        <translation>
            <numerusform> I&apos;ll sell the start for %n point!</numerusform>
            <numerusform> I&apos;ll sell the start for %n points!</numerusform>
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
    <name>DealNumberDialog</name>
    <message>
        <source>Osztás szám szerint</source>
        <translation>Deal by number</translation>
    </message>
    <message>
        <source>Az osztás &amp;száma:</source>
        <translation>Deal &amp;number:</translation>
    </message>
    <message>
        <source>Legfeljebb kilenc számjegy. Ugyanaz a szám ugyanazokat a lapokat és ugyanazt a kezdőt adja. Gyakorló osztás: a pontokat nem változtatja.</source>
        <translation>At most nine digits. The same number deals the same cards and the same start. A practice deal: it does not change the scores.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kebda 1.1 - Súgó</source>
        <translation>Kebda 1.1 - Help</translation>
    </message>
    <message>
        <source>Ez az utolsó cím.</source>
        <translation>This is the last heading.</translation>
    </message>
    <message>
        <source>Ez az első cím.</source>
        <translation>This is the first heading.</translation>
    </message>
</context>
<context>
    <name>KeyboardPlay</name>
    <message>
        <source>Billentyű: %1</source>
        <translation>Key: %1</translation>
    </message>
</context>
<context>
    <name>PlayerLevel</name>
    <message>
        <source>Erős</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Klasszikus</source>
        <translation>Classic</translation>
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
    <name>ScoreChart</name>
    <message>
        <source>yyyy.MM.dd.</source>
        <comment>a date on the chart</comment>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>MM.dd. HH:mm</source>
        <comment>a day and time on the chart</comment>
        <translation>MM-dd HH:mm</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Beállítások</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Klasszikus: a megszokott ellenfelek</source>
        <translation>Classic: the familiar opponents</translation>
    </message>
    <message>
        <source>Erős: minden lépés előtt sok lehetséges leosztást kijátszik</source>
        <translation>Strong: plays out many possible deals before every move</translation>
    </message>
    <message>
        <source>A változás a következő osztástól érvényes.</source>
        <translation>The change takes effect from the next deal.</translation>
    </message>
    <message>
        <source>Nyelv</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>A rendszer szerint</source>
        <translation>Follow the system</translation>
    </message>
    <message>
        <source>Az asztal tempója</source>
        <translation>Pace of the table</translation>
    </message>
    <message>
        <source>Eredeti: másfél másodperc minden lépés után</source>
        <translation>Original: one and a half seconds after every move</translation>
    </message>
    <message>
        <source>Gyors: fél másodperc, a lapok gyorsabban repülnek</source>
        <translation>Fast: half a second, the cards fly faster</translation>
    </message>
    <message>
        <source>Villám: szinte várakozás nélkül, a lapok azonnal a helyükre kerülnek</source>
        <translation>Lightning: hardly any waiting, the cards land at once</translation>
    </message>
    <message>
        <source>A gépi játékosok szintje</source>
        <translation>The computer players&apos; level</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Leosztások (visszanézés: Enter)</source>
        <translation>Deals (review: Enter)</translation>
    </message>
    <message>
        <source>Leosztások</source>
        <translation>Deals</translation>
    </message>
    <message>
        <source>%1: te nyertél, %2</source>
        <translation>%1: you won, %2</translation>
    </message>
    <message>
        <source>%1: %2 nyert, te %3</source>
        <translation>%1: %2 won, you %3</translation>
    </message>
    <message>
        <source>%1: félbemaradt</source>
        <translation>%1: abandoned</translation>
    </message>
    <message>
        <source>%1 (nincs felvétel)</source>
        <translation>%1 (no record)</translation>
    </message>
    <message>
        <source>Kebda - Statisztika</source>
        <translation>Kebda - Statistics</translation>
    </message>
    <message>
        <source>Mindig</source>
        <translation>All time</translation>
    </message>
    <message>
        <source>Ma</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Az utolsó 7 nap</source>
        <translation>The last 7 days</translation>
    </message>
    <message>
        <source>Az utolsó 100 leosztás</source>
        <translation>The last 100 deals</translation>
    </message>
    <message>
        <source>Te</source>
        <translation>You</translation>
    </message>
    <message>
        <source>Jobb oldali</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Szemközti</source>
        <translation>Opposite</translation>
    </message>
    <message>
        <source>Bal oldali</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Lejátszott leosztás</source>
        <translation>Deals played</translation>
    </message>
    <message>
        <source>Nyert leosztás</source>
        <translation>Deals won</translation>
    </message>
    <message>
        <source>Nyerési arány</source>
        <translation>Share won</translation>
    </message>
    <message>
        <source>Dupla nyerés</source>
        <translation>Doubled wins</translation>
    </message>
    <message>
        <source>Átlagos nyereség leosztásonként</source>
        <translation>Average gain per deal</translation>
    </message>
    <message>
        <source>A te leosztásaid</source>
        <translation>Your deals</translation>
    </message>
    <message>
        <source>Legjobb leosztás: %1 pont</source>
        <translation>Best deal: %1 points</translation>
    </message>
    <message>
        <source>Legrosszabb leosztás: %1 pont</source>
        <translation>Worst deal: %1 points</translation>
    </message>
    <message>
        <source>Legjobb és legrosszabb leosztás: még nincs befejezett leosztás</source>
        <translation>Best and worst deal: no finished deal yet</translation>
    </message>
    <message>
        <source>Leghosszabb nyerő sorozat: %1</source>
        <translation>Longest winning streak: %1</translation>
    </message>
    <message>
        <source>Leghosszabb vesztes sorozat: %1</source>
        <translation>Longest losing streak: %1</translation>
    </message>
    <message>
        <source>A kezdés licitje</source>
        <translation>The auction for the start</translation>
    </message>
    <message>
        <source>Megvett kezdés: %1</source>
        <translation>Start bought: %1</translation>
    </message>
    <message>
        <source>Eladott kezdés: %1</source>
        <translation>Start sold: %1</translation>
    </message>
    <message>
        <source>Megtartott kezdés: %1</source>
        <translation>Start kept: %1</translation>
    </message>
    <message>
        <source>Meg nem vett kezdés: %1</source>
        <translation>Start not bought: %1</translation>
    </message>
    <message>
        <source> (átlagár: %1 pont)</source>
        <translation> (average price: %1 points)</translation>
    </message>
    <message>
        <source>Ebben az időszakban nincs lejátszott leosztás.</source>
        <translation>No deal was played in this period.</translation>
    </message>
    <message>
        <source>Előzmények törlése...</source>
        <translation>Clear the history...</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Időszak:</source>
        <translation>&amp;Period:</translation>
    </message>
    <message>
        <source>Időszak</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Eredmények játékosonként</source>
        <translation>Results by player</translation>
    </message>
    <message>
        <source>Biztosan törlöd az összes eddigi leosztást a játéktörténetből?
A pontszámok nem változnak.</source>
        <translation>Do you really want to clear every deal so far from the history?
The scores do not change.</translation>
    </message>
    <message>
        <source>Időszak: %1</source>
        <translation>Period: %1</translation>
    </message>
    <message>
        <source>Pontszámok grafikonja</source>
        <translation>Score chart</translation>
    </message>
    <message numerus="yes">
        <source>%n leosztás.</source>
        <translation>
            <numerusform>%n deal.</numerusform>
            <numerusform>%n deals.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: első %2, utolsó %3, legkisebb %4, legnagyobb %5.</source>
        <translation>%1: first %2, last %3, lowest %4, highest %5.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Gyakorló leosztás: %1, ebből nyert %2, átlag %3 pont (ezek máshol nem számítanak)</source>
        <translation>Practice deals: %1, won %2, average %3 points (counted nowhere else)</translation>
    </message>
    <message>
        <source>%1 (szám: %2)</source>
        <translation>%1 (number %2)</translation>
    </message>
    <message>
        <source>Döntéseid elemzése: ebben az időszakban még nincs elemzett leosztás</source>
        <translation>Analysis of your decisions: no deal of this period has been analysed yet</translation>
    </message>
    <message>
        <source>Az asztalon hagyott pontok: %1 leosztásonként (%2 elemzett leosztás)</source>
        <translation>Points left on the table: %1 a deal (%2 deals analysed)</translation>
    </message>
    <message>
        <source>Hibák: %1, nagy hibák: %2 leosztásonként</source>
        <translation>Mistakes: %1, blunders: %2 a deal</translation>
    </message>
    <message>
        <source>Az asztalon hagyott pontok az időszak első felében %1, a második felében %2 leosztásonként</source>
        <translation>Points left on the table in the first half of the period %1, in the second half %2 a deal</translation>
    </message>
</context>
<context>
    <name>StorageProblems</name>
    <message>
        <source>Nincs elég szabad hely a lemezen.</source>
        <translation>There is not enough free space on the disk.</translation>
    </message>
    <message>
        <source>Elfogyott a lemezterület, amelyet a rendszer neked enged.</source>
        <translation>The disk space the system allows you is used up.</translation>
    </message>
    <message>
        <source>Nincs hozzá jogosultságod.</source>
        <translation>You do not have permission for it.</translation>
    </message>
    <message>
        <source>A lemez csak olvasható.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>Ezen a néven egy mappa áll, nem fájl.</source>
        <translation>A folder has this name, not a file.</translation>
    </message>
    <message>
        <source>A mappája nem található.</source>
        <translation>Its folder cannot be found.</translation>
    </message>
    <message>
        <source>A fájlra mutató hivatkozások körbe mutatnak.</source>
        <translation>The links to the file point round in a circle.</translation>
    </message>
    <message>
        <source>Írási vagy olvasási hiba történt a lemezen.</source>
        <translation>The disk failed to read or write.</translation>
    </message>
    <message>
        <source>Egy másik Kebda-ablak vagy program zárolja.</source>
        <translation>Another Kebda window or program has locked it.</translation>
    </message>
    <message>
        <source>A fájl csak olvasható.</source>
        <translation>The file is read-only.</translation>
    </message>
    <message>
        <source>A fájl sérült, vagy nem a Kebda játéktörténete.</source>
        <translation>The file is damaged, or is not a Kebda history.</translation>
    </message>
    <message>
        <source>A Kebda egy újabb változata készítette.</source>
        <translation>A newer version of Kebda made it.</translation>
    </message>
    <message>
        <source>Váratlan hiba (%1).</source>
        <translation>An unexpected error (%1).</translation>
    </message>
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
        <source>A pontokat egy másik Kebda ablak használja:
%1

Ebben az ablakban is játszhatsz, de az itt szerzett pontok nem lesznek elmentve, hogy a másik ablak pontjai ne vesszenek el.</source>
        <translation>Another Kebda window is using the scores:
%1

You can play in this window too, but the points won here will not be saved, so that the other window&apos;s points are not lost.</translation>
    </message>
    <message>
        <source>A pontokat egy másik gépen („%1”, %2. folyamat) futó Kebda zárolta:
%3

Ez akkor fordul elő, ha a mappát egy másik gépről másolták vagy szinkronizálták, vagy ha a gép neve megváltozott. Ha azon a gépen már nem fut a Kebda, nyugodtan átveheted a pontokat. Ha még fut, a két ablak felülírhatja egymás pontjait.

Átveszed a pontokat? (Nem: ebben az ablakban játszhatsz, de a pontok nem lesznek elmentve.)</source>
        <translation>The scores are locked by Kebda on another machine (&quot;%1&quot;, process %2):
%3

This happens when the folder was copied or synchronised from another machine, or when the machine was renamed. If Kebda no longer runs on that machine, you can safely take the scores over. If it still runs, the two windows may overwrite each other&apos;s points.

Take the scores over? (No: you can play in this window, but the points will not be saved.)</translation>
    </message>
    <message>
        <source>A játék folytatódik, de a leosztások ebben a futásban nem kerülnek a játéktörténetbe.</source>
        <translation>The game goes on, but the deals of this run do not go into the history.</translation>
    </message>
    <message>
        <source>A játék és a pontszámok mentése folytatódik, de a leosztások ebben a futásban nem kerülnek a játéktörténetbe.</source>
        <translation>The game goes on and the scores are still saved, but the deals of this run do not go into the history.</translation>
    </message>
    <message>
        <source>A játéktörténet nem használható:
%1
%2

%3</source>
        <translation>The deal history cannot be used:
%1
%2

%3</translation>
    </message>
    <message>
        <source>Ebben a futásban nincs játéktörténet, amelyet meg lehetne mutatni:
%1
%2</source>
        <translation>There is no deal history to show in this run:
%1
%2</translation>
    </message>
    <message>
        <source>A folyamatban lévő osztás nem menthető ide:
%1
%2

A játék folytatódik; ha most bezárod az ablakot, ez az osztás elvész.</source>
        <translation>The deal in progress cannot be kept here:
%1
%2

The game goes on; if you close the window now, this deal is lost.</translation>
    </message>
    <message>
        <source>A fájl sérült.</source>
        <translation>The file is damaged.</translation>
    </message>
    <message>
        <source>A Kebda egy újabb változata mentette.</source>
        <translation>A newer version of Kebda saved it.</translation>
    </message>
    <message>
        <source>Ezen a néven nem közönséges fájl áll, hanem például cső vagy eszköz.</source>
        <translation>What stands under this name is no regular file but, for example, a pipe or a device.</translation>
    </message>
    <message>
        <source>A fájl sokkal nagyobb, mint amekkora a Kebda fájljai lehetnek.</source>
        <translation>The file is far bigger than any of Kebda&apos;s files can be.</translation>
    </message>
    <message>
        <source>A(z) %1 nem közönséges fájl, hanem például cső vagy eszköz.</source>
        <translation>%1 is no regular file but, for example, a pipe or a device.</translation>
    </message>
    <message>
        <source>Nincs elég szabad hely a lemezen, ahol a pontok vannak:
%1

A játék folytatódik, a pontok a memóriában megmaradnak. Amíg nem szabadul fel hely, sem a pontszámok, sem a leosztások nem kerülnek mentésre, és a folyamatban lévő osztás sem marad meg, ha bezárod az ablakot.</source>
        <translation>There is not enough free space on the disk that holds the scores:
%1

The game goes on and the points are kept in memory. Until space is freed, neither the scores nor the deals are saved, and the deal in progress is not kept if you close the window.</translation>
    </message>
    <message>
        <source>A mappa, ahol a pontok vannak, nem írható:
%1

A játék folytatódik, de sem a pontszámok, sem a leosztások nem kerülnek mentésre, és a folyamatban lévő osztás sem marad meg, ha bezárod az ablakot.</source>
        <translation>The folder that holds the scores cannot be written:
%1

The game goes on, but neither the scores nor the deals are saved, and the deal in progress is not kept if you close the window.</translation>
    </message>
    <message>
        <source>A fájl nem olvasható: %1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source>A pontfájlban azóta más pontok állnak: kézzel átírták, vagy egy másik ablak elszámolt egy osztást.</source>
        <translation>The score file holds other scores since: it was edited by hand, or another window has settled a deal.</translation>
    </message>
    <message>
        <source>Egy másik mappa pontjaihoz tartozik, és az ottani pontok nem egyeznek az itteniekkel.</source>
        <translation>It belongs to the scores of another folder, and those scores differ from the ones here.</translation>
    </message>
    <message>
        <source>A fájlt nem sikerült félretenni, ezért a játék a következő indításkor is jelzi: %1</source>
        <translation>The file could not be set aside, so the game will say this again at the next start: %1</translation>
    </message>
    <message>
        <source>A fájlt félretettem (%1); a játék a szokott módon indul.</source>
        <translation>The file has been set aside (%1); the game starts as usual.</translation>
    </message>
    <message>
        <source>Az előző futás félbemaradt osztása nem folytatható:
%1
%2

%3</source>
        <translation>The deal the last run left unfinished cannot be continued:
%1
%2

%3</translation>
    </message>
    <message>
        <source>A mappa nem írható, ezért a játéktörténet nem hozható létre benne.</source>
        <translation>The folder cannot be written, so no history can be made in it.</translation>
    </message>
    <message>
        <source>Hiányzik a Qt SQLite-illesztőprogramja (Debianon a libqt6sql6-sqlite csomag).</source>
        <translation>Qt&apos;s SQLite driver is missing (on Debian, the package libqt6sql6-sqlite).</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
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
    <message>
        <source>Ez az osztás nem játszható újra: a felvétele sérült.</source>
        <translation>This deal cannot be played again: its record is damaged.</translation>
    </message>
    <message>
        <source>A folyamatban lévő osztás félbemarad, és félbehagyottként kerül a játéktörténetbe. Gyakorolsz helyette?</source>
        <translation>The deal in progress will be left unfinished and recorded as abandoned in the history. Practise instead?</translation>
    </message>
    <message>
        <source>Gyakorlás</source>
        <translation>Practice</translation>
    </message>
</context>
<context>
    <name>TableAccessibility</name>
    <message>
        <source>hetes</source>
        <translation>Seven</translation>
    </message>
    <message>
        <source>nyolcas</source>
        <translation>Eight</translation>
    </message>
    <message>
        <source>kilences</source>
        <translation>Nine</translation>
    </message>
    <message>
        <source>tízes</source>
        <translation>Ten</translation>
    </message>
    <message>
        <source>alsó</source>
        <translation>Under</translation>
    </message>
    <message>
        <source>felső</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>király</source>
        <translation>King</translation>
    </message>
    <message>
        <source>ász</source>
        <translation>Ace</translation>
    </message>
    <message>
        <source>Makk</source>
        <translation>Acorns</translation>
    </message>
    <message>
        <source>Piros</source>
        <translation>Hearts</translation>
    </message>
    <message>
        <source>Tök</source>
        <translation>Bells</translation>
    </message>
    <message>
        <source>Zöld</source>
        <translation>Leaves</translation>
    </message>
    <message>
        <source>Te</source>
        <translation>You</translation>
    </message>
    <message>
        <source>Jobb oldali játékos</source>
        <translation>The player on the right</translation>
    </message>
    <message>
        <source>Szemközti játékos</source>
        <translation>The player opposite</translation>
    </message>
    <message>
        <source>Bal oldali játékos</source>
        <translation>The player on the left</translation>
    </message>
    <message>
        <source>te</source>
        <translation>you</translation>
    </message>
    <message>
        <source>a jobb oldali játékos</source>
        <translation>the player on the right</translation>
    </message>
    <message>
        <source>a szemközti játékos</source>
        <translation>the player opposite</translation>
    </message>
    <message>
        <source>a bal oldali játékos</source>
        <translation>the player on the left</translation>
    </message>
    <message>
        <source>Kebda. Új osztás: F2.</source>
        <translation>Kebda. New deal: F2.</translation>
    </message>
    <message>
        <source>Az osztás véget ért: te nyertél.</source>
        <translation>The deal is over: you won.</translation>
    </message>
    <message>
        <source>Az osztás véget ért: %1 nyert.</source>
        <translation>The deal is over: %1 won.</translation>
    </message>
    <message>
        <source>Az osztás véget ért.</source>
        <translation>The deal is over.</translation>
    </message>
    <message>
        <source>Új osztás.</source>
        <translation>New deal.</translation>
    </message>
    <message>
        <source>Licit: %1 kezd.</source>
        <translation>Auction: %1 starts.</translation>
    </message>
    <message>
        <source> Megveheted a kezdést %1 pontért (V).</source>
        <translation> You can buy the start for %1 points (V).</translation>
    </message>
    <message>
        <source> Passz: P.</source>
        <translation> Pass: P.</translation>
    </message>
    <message>
        <source>Te kezdesz: tedd le az első lapot.</source>
        <translation>You start: put down the first card.</translation>
    </message>
    <message>
        <source> Eladhatod a kezdést %1 pontért (E).</source>
        <translation> You can sell the start for %1 points (E).</translation>
    </message>
    <message>
        <source>Te következel.</source>
        <translation>Your move.</translation>
    </message>
    <message>
        <source>%1 következik.</source>
        <translation>%1 moves next.</translation>
    </message>
    <message>
        <source>A te képed</source>
        <translation>Your picture</translation>
    </message>
    <message>
        <source>%1 képe</source>
        <translation>Picture: %1</translation>
    </message>
    <message>
        <source>Kattintás: kép választása.</source>
        <translation>Click: choose a picture.</translation>
    </message>
    <message>
        <source>Billentyű: %1.</source>
        <translation>Key: %1.</translation>
    </message>
    <message>
        <source>%1 Billentyű: %2.</source>
        <translation>%1 Key: %2.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a card&apos;s name: suit, rank</comment>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <source>%1. sor: üres, bármelyik lap nyithatja</source>
        <translation>Pile %1: empty, any card may open it</translation>
    </message>
    <message>
        <source>%1. sor: üres, nyitólap: bármelyik %2</source>
        <translation>Pile %1: empty, opened by any %2</translation>
    </message>
    <message>
        <source>%1 sor: %2</source>
        <translation>%1 pile: %2</translation>
    </message>
    <message>
        <source>, betelt</source>
        <translation>, full</translation>
    </message>
    <message>
        <source>, következik %1</source>
        <translation>, next: %1</translation>
    </message>
    <message>
        <source>%1: %2 pont</source>
        <translation>%1: %2 points</translation>
    </message>
    <message>
        <source> Utoljára %1 tette le: %2.</source>
        <translation> Last, %1 put down: %2.</translation>
    </message>
    <message>
        <source> Utoljára %1 passzolt.</source>
        <translation> Last, %1 passed.</translation>
    </message>
    <message>
        <source>Új osztás</source>
        <translation>New deal</translation>
    </message>
    <message>
        <source>Új osztást kezd. Billentyű: F2 vagy F12.</source>
        <translation>Starts a new deal. Key: F2 or F12.</translation>
    </message>
    <message>
        <source>Súgó</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Súgó: F1. Tipp: jobb kattintás vagy H.</source>
        <translation>Help: F1. Hint: right click or H.</translation>
    </message>
    <message>
        <source>A kezdés megvétele</source>
        <translation>Buy the start</translation>
    </message>
    <message>
        <source>A kezdés eladása</source>
        <translation>Sell the start</translation>
    </message>
    <message>
        <source>Passz</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>%1 ajánlata: %2 pont</source>
        <translation>%1&apos;s offer: %2 points</translation>
    </message>
    <message>
        <source>A gépi játékosok gondolatmenete</source>
        <translation>The computer players&apos; reasoning</translation>
    </message>
    <message>
        <source>Ctrl+D mutatja vagy elrejti.</source>
        <translation>Ctrl+D shows or hides it.</translation>
    </message>
    <message>
        <source>A kezed</source>
        <translation>Your hand</translation>
    </message>
    <message>
        <source>%1. hely</source>
        <translation>place %1</translation>
    </message>
    <message>
        <source>Az osztás utolsó lapja lent van, jön az elszámolás.</source>
        <translation>The deal&apos;s last card is down; the settlement comes next.</translation>
    </message>
    <message>
        <source> Új osztás: F2.</source>
        <translation> New deal: F2.</translation>
    </message>
    <message>
        <source>Jobb</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Szemben</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>Bal</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>hetesek</source>
        <translation>sevens</translation>
    </message>
    <message>
        <source>nyolcasok</source>
        <translation>eights</translation>
    </message>
    <message>
        <source>kilencesek</source>
        <translation>nines</translation>
    </message>
    <message>
        <source>tízesek</source>
        <translation>tens</translation>
    </message>
    <message>
        <source>alsók</source>
        <translation>unders</translation>
    </message>
    <message>
        <source>felsők</source>
        <translation>overs</translation>
    </message>
    <message>
        <source>királyok</source>
        <translation>kings</translation>
    </message>
    <message>
        <source>ászok</source>
        <translation>aces</translation>
    </message>
    <message>
        <source>%1 lap</source>
        <comment>one card</comment>
        <translation>%1 card</translation>
    </message>
    <message>
        <source>%1 lap</source>
        <comment>several cards</comment>
        <translation>%1 cards</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TableNarration</name>
    <message>
        <source>Passzoltál.</source>
        <translation>You passed.</translation>
    </message>
    <message>
        <source>Új osztás.</source>
        <translation>New deal.</translation>
    </message>
    <message>
        <source> %1 kezd.</source>
        <translation> %1 starts.</translation>
    </message>
    <message>
        <source> Tovább: P.</source>
        <translation> Go on: P.</translation>
    </message>
    <message>
        <source>Eladtad a kezdést %1 pontért. %2 kezd.</source>
        <translation>You sold the start for %1 points. %2 starts.</translation>
    </message>
    <message>
        <source>Most nem te következel.</source>
        <translation>It is not your move now.</translation>
    </message>
    <message>
        <source>A %1 sor nem veszi el:</source>
        <translation>The %1 pile does not take it:</translation>
    </message>
    <message>
        <source>%1 betelt.</source>
        <translation>%1 it is full.</translation>
    </message>
    <message>
        <source>%1 %2 következik.</source>
        <translation>%1 next is the %2.</translation>
    </message>
    <message>
        <source>%1: egyik sor sem veszi el.</source>
        <translation>%1: no pile takes it.</translation>
    </message>
    <message>
        <source>A %1. hely üres.</source>
        <translation>Place %1 is empty.</translation>
    </message>
    <message>
        <source>Nem passzolhatsz: van lerakható lapod.</source>
        <translation>You cannot pass: you have a card to play.</translation>
    </message>
    <message>
        <source>Tipp: passzolj (P).</source>
        <translation>Hint: pass (P).</translation>
    </message>
    <message>
        <source> Valakinek 20 alá csökkent a pontja, ezért mindenki 100 pontot kapott.</source>
        <translation> A score fell below 20, so everyone got 100 points.</translation>
    </message>
    <message>
        <source>A megszakadt osztás folytatódik.</source>
        <translation>The interrupted deal goes on.</translation>
    </message>
    <message>
        <source>Az %1. hely üres.</source>
        <translation>Place %1 is empty.</translation>
    </message>
    <message>
        <source>Tipp: %1.</source>
        <translation>Hint: %1.</translation>
    </message>
    <message>
        <source>az %1. sor</source>
        <translation>pile %1</translation>
    </message>
    <message>
        <source>a %1. sor</source>
        <translation>pile %1</translation>
    </message>
    <message>
        <source>%1 passz.</source>
        <translation>%1 passes.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source> Eladás: E, vagy tedd le az első lapot.</source>
        <translation> Sell: E, or put down your first card.</translation>
    </message>
    <message>
        <source> Megveszed: V, nem: P.</source>
        <translation> Buy: V, do not: P.</translation>
    </message>
    <message>
        <source>Megvetted a kezdést %1 pontért.</source>
        <translation>You bought the start for %1 points.</translation>
    </message>
    <message>
        <source>Nem vetted meg.</source>
        <translation>You did not buy it.</translation>
    </message>
    <message>
        <source>Te jössz.</source>
        <translation>Your move.</translation>
    </message>
    <message>
        <source>%1 nem veszi el: üres sort csak %2 nyithat.</source>
        <translation>%1 does not take it: only %2s open an empty pile.</translation>
    </message>
    <message>
        <source>Lapok: %1.</source>
        <translation>Cards: %1.</translation>
    </message>
    <message>
        <source>Lerakás: Enter, tipp: H, mi történt: T, lapok: L, súgó: F1.</source>
        <translation>Put down: Enter, hint: H, what happened: T, cards: L, help: F1.</translation>
    </message>
    <message>
        <source>Az előző osztás félbemaradt.</source>
        <translation>The last deal was abandoned.</translation>
    </message>
    <message>
        <source>A lapod óta nem történt semmi.</source>
        <translation>Nothing has happened since your card.</translation>
    </message>
    <message>
        <source>Kebda, %1 szint.</source>
        <translation>Kebda, %1 level.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a move: seat, card</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, %1. sor</source>
        <translation>, pile %1</translation>
    </message>
    <message>
        <source>, %1 nyitnak</source>
        <translation>, %1 open</translation>
    </message>
    <message>
        <source> Te kezdesz, ajánlat nincs.</source>
        <translation> You start, no offers.</translation>
    </message>
    <message>
        <source> Te kezdesz, ajánlat: %1.</source>
        <translation> You start, offers: %1.</translation>
    </message>
    <message>
        <source> %1 kezd, a kezdés ára %2.</source>
        <translation> %1 starts, the start costs %2.</translation>
    </message>
    <message>
        <source>Vége, nyertél %1</source>
        <translation>Deal over, you won %1</translation>
    </message>
    <message>
        <source>Vége, %1 nyert %2</source>
        <translation>Deal over, %1 won %2</translation>
    </message>
    <message>
        <source>, dupla pontért</source>
        <translation>, for double points</translation>
    </message>
    <message>
        <source> Kezdés: %1 %2, %3 %4.</source>
        <translation> Start: %1 %2, %3 %4.</translation>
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
    <message>
        <source>A Kebda nem indítható: nem hozható létre a mappa, ahol a pontokat tartja:
%1
%2</source>
        <translation>Kebda cannot start: the folder where it keeps the scores cannot be made:
%1
%2</translation>
    </message>
    <message>
        <source>kebda: a --deal után egy osztás száma áll, legfeljebb kilenc számjegy.
</source>
        <translation>kebda: --deal takes a deal number of at most nine digits.
</translation>
    </message>
</context>
<context>
    <name>review::AnalysisPanel</name>
    <message>
        <source>„Minden lap látszik”: ami elérhető volt, nem hiba. A jelölés csak abból jön, amit tudtál.</source>
        <translation>“Every card in sight”: what was possible, no fault. The marks come only from what you knew.</translation>
    </message>
    <message>
        <source>A gépi játékosok az erős szinten játszottak: az értékelésben a klasszikus játékosok álltak a helyükre.</source>
        <translation>The computer players were the strong ones: in the values the classic players stood in for them.</translation>
    </message>
    <message>
        <source>Ezt a lépést nem te döntötted el.</source>
        <translation>This move was not your decision.</translation>
    </message>
    <message>
        <source>Kiértékelés</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Kiértékelés folyik…</source>
        <translation>Analysing…</translation>
    </message>
    <message>
        <source>Ez az osztás nem értékelhető ki.</source>
        <translation>This deal cannot be analysed.</translation>
    </message>
</context>
<context>
    <name>review::DecisionTable</name>
    <message>
        <source>választottad</source>
        <translation>your choice</translation>
    </message>
    <message>
        <source>legjobb</source>
        <translation>best</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Lehetőség</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Minden lap látszik</source>
        <translation>Every card in sight</translation>
    </message>
    <message>
        <source>Amit tudtál</source>
        <translation>What you knew</translation>
    </message>
    <message>
        <source>Lehetőségek: %1</source>
        <translation>Options: %1</translation>
    </message>
</context>
<context>
    <name>review::ResultGraph</name>
    <message>
        <source>Az osztás várható eredménye</source>
        <translation>Expected result of the deal</translation>
    </message>
    <message>
        <source>Nincs még kiértékelés.</source>
        <translation>No analysis yet.</translation>
    </message>
    <message>
        <source>%1. döntés: %2, legjobb %3</source>
        <translation>decision %1: %2, best %3</translation>
    </message>
    <message>
        <source>Döntésenként a játszott és a legjobb út várható eredménye pontban. %1.</source>
        <translation>Expected points of the line played and of the best line, decision by decision. %1.</translation>
    </message>
    <message>
        <source>játszott</source>
        <translation>played</translation>
    </message>
    <message>
        <source>legjobb</source>
        <translation>best</translation>
    </message>
</context>
<context>
    <name>review::ReviewWindow</name>
    <message>
        <source>&amp;Gyakorlás innen</source>
        <translation>&amp;Practise from here</translation>
    </message>
    <message>
        <source>Az osztás innen folytatódik a játék asztalán, gyakorlásként: a pontszámokat nem érinti.</source>
        <translation>The deal goes on from here on the game&apos;s table, as practice: the scores are not touched.</translation>
    </message>
    <message>
        <source>Még nincs visszanézhető osztás: egy osztás a befejezése után nézhető vissza.</source>
        <translation>There is no deal to review yet: a deal can be reviewed once it has ended.</translation>
    </message>
    <message>
        <source>Kebda - Visszanézés</source>
        <translation>Kebda - Review</translation>
    </message>
    <message>
        <source>&amp;Lépések:</source>
        <translation>&amp;Moves:</translation>
    </message>
    <message>
        <source>Lépések</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Asztal, minden lap felfordítva</source>
        <translation>Table, every card face up</translation>
    </message>
    <message>
        <source>A lehetőségeid értéke</source>
        <translation>What your options were worth</translation>
    </message>
    <message>
        <source>Ehhez a lépéshez nincs kiértékelés.</source>
        <translation>No evaluation for this move.</translation>
    </message>
    <message>
        <source>Osztás, vége: %1</source>
        <translation>Deal ended %1</translation>
    </message>
    <message>
        <source>Ehhez az osztáshoz nincs felvétel.</source>
        <translation>This deal has no record.</translation>
    </message>
    <message>
        <source>Ennek az osztásnak a felvétele nem játszható le újra.</source>
        <translation>This deal&apos;s record cannot be played again.</translation>
    </message>
    <message>
        <source>Az osztás félbemaradt, elszámolás nélkül.</source>
        <translation>The deal was abandoned, without a settlement.</translation>
    </message>
    <message>
        <source>, szám: %1</source>
        <translation>, number %1</translation>
    </message>
</context>
</TS>
