"""Curated seed words for make_word_lists.py.

Every word here was chosen by hand as common and fine for children; the
generator keeps only those that the Polish word list holds. Nouns stand in
the nominative singular. Themes only keep the lists readable.
"""

# Two- and three-letter words: few nouns are that short, so common short
# words of any kind (pronouns, prepositions, particles, interjections, names
# of letters and notes) stand beside the nouns.
SHORT_WORDS = """
aj am ar as aż au ba be bo bu by ce ci co da de do eh ej ef el em en er es
fa fe fi fu go ha he hę hi hm ho hu ił im iż ja ją je ka ku la li ma mą mi
mu my na ni no nu od oj om on oś ot ów pa pe pi po re ro są si ta tą te tę
to tu ty uf ul ut we wu wy za ze że os ud oż

ach aha ale ani bal bas bąk bez bok bór buk bum bus but cel cis coś cud czy
dar dąb dno dog dom dół dwa dym ech elf fan gad gaj gar gol gra hak hej hol
hop huk ich ile jad jak jar jej jem jeż jod już kęs kij koc kod kok koń kos
kot kra kto kuc kąt ląd las lek len lep lew lin lis lok lot lub lud lód łan
łoś łuk łyk mag mak mam mat mąż miś mit moc mol mop mól mur mus muł nać nad
nam nas nic nie nit nić nos nów nur oba oko oni ono osa oto owa owo pan pas
paw pąk pęd pić pod por pot puk pył rak raz rok ród róg rój róż ryk ryś ryż
rów sad sam sąd ser sen sęk sęp sok sól sos sto sum syn tak tam ten też tło
tom ton tor tur tuż tył tym typ wał wam was wąs wąż wir wór wóz wół zew zoo
ząb żak żal żar żuk żur
"""

# Nouns that the simple declension rules do not reach: indeclinable loans
# and a few irregular ones. They skip that check.
UNCHECKED_NOUNS = """
kiwi zoo kakao mango emu kakadu jojo menu awokado sudoku
igloo dzień tydzień kwiecień wrzesień grudzień marzec dworzec orzeł
kocioł kociołek dziedziniec dzwoniec jeździec nandu dmuchaniec młodzieniec
mieszkaniec mięsień wieniec zaskroniec guziec
"""

# Very common, easy-to-picture nouns for the youngest players; split by the
# number of syllables into the two extra lists.
YOUNGEST = """
mama tata dziadek babcia ciocia wujek brat siostra dziecko synek córka
kotek piesek myszka rybka żaba kura kaczka gęś krowa koza owca koń konik
świnka zając lisek wilk niedźwiedź misiek sowa wróbel bocian łabędź pszczoła
motyl biedronka mrówka ślimak jeżyk wiewiórka kucyk kogut indyk baran osioł
lew tygrys słoń żyrafa zebra małpa foka delfin rekin żółw krokodyl papuga
pingwin wielbłąd kangur panda

dom domek okno stół krzesło fotel łóżko szafa półka lampa zegar
lustro dywan kubek talerz łyżka widelec miska garnek czajnik butelka
szklanka poduszka kołdra kocyk ręcznik mydło szczotka grzebień wanna

jabłko gruszka śliwka wiśnia banan cytryna melon arbuz ananas truskawka
malina jagoda marchewka ogórek pomidor cebula ziemniak kapusta groszek
fasolka dynia chleb bułka masło serek jajko mleko woda sok herbata kakao
zupa ryba pizza ciasto ciastko tort lizak cukierek czekolada dżem miód
kanapka naleśnik pączek makaron

słońce księżyc gwiazda chmura deszcz śnieg tęcza wiatr burza drzewo kwiatek
trawa liść grzyb kamień piasek morze rzeka jezioro góra łąka ogród las

auto autobus tramwaj pociąg samolot rakieta statek łódka rower hulajnoga
traktor koparka ciężarówka karetka taksówka balon latawiec wózek

piłka lalka misio klocek bączek bębenek trąbka gitara skakanka huśtawka
zabawka pajacyk książka kredka ołówek farba pędzel zeszyt plecak
kartka gumka linijka tornister

czapka szalik kurtka sweter bluzka spódnica sukienka koszula skarpetka
rękawiczka bucik kalosz kapeć piżama parasol

głowa oko ucho nosek buzia ręka rączka nóżka palec brzuszek ząbek

szkoła klasa lekcja bajka piosenka obrazek prezent zabawa

pomidor samolot telefon marchewka kanapka kapusta malina jagoda cytryna
papuga żyrafa krokodyl wiewiórka kaczuszka motylek ślimaczek kogucik
kurczątko kaczątko prosiaczek baranek owieczka cielaczek zajączek
niedźwiadek wróbelek gołąbek sikorka papużka kanarek mróweczka pajączek
kijanka dinozaur komputer lodówka żelazko odkurzacz kubeczek talerzyk
łyżeczka garnuszek patelnia miseczka kołderka łóżeczko krzesełko kanapa
dywanik firanka zasłona okienko drabina zegarek lusterko mydełko wanienka
piżama sweterek sukienka koszulka skarpetka kapelusz kurteczka plecaczek
torebka walizka papryka rzodkiewka sałata fasola wisienka czereśnia
poziomka borówka morela bułeczka rogalik pierożek kotlecik parówka
kiełbaska masełko jajeczko herbatka cukierek batonik wafelek owsianka
racuszek placuszek drożdżówka babeczka pierniczek słoneczko śnieżynka
bałwanek bałwan kałuża choinka kwiatuszek stokrotka tulipan słonecznik
gałązka muchomor pagórek kamyczek muszelka strumyk wodospad polana
dolina jaskinia planeta kosmita rowerek wagonik motorek wywrotka
ciuchcia balonik zabawka laleczka piłeczka latawiec skakanka karuzela
łopatka wiaderko foremka konewka pędzelek książeczka obrazek naklejka
maskotka pluszak pajacyk kukiełka pacynka fujarka gwizdek grzechotka
dzwoneczek domino kostka pionek układanka mamusia babunia wujaszek
siostrzyczka braciszek dzidziuś bobas maluszek chłopiec chłopczyk
dziewczynka kolega przyjaciel sąsiad królewna księżniczka królowa rycerz
pirat wróżka krasnal czarodziej syrenka duszek pajac głowa główka oczko
uszko buzia języczek paluszek kolano stópka warkocz grzywka policzek czoło
tablica kreda ławka piórnik laurka świeczka bajeczka wierszyk rysunek
zagadka spacer wycieczka piknik ognisko namiot basen śnieżka bombka
pisanka koszyczek kotlet kompot rosół budyń kisiel herbatnik ciasteczko
jabłuszko gruszka śliwka banan orzeszek winogrono kompot obiadek
"""

NOUNS = {
 "animals": """
kot kotek kotka kociak pies piesek szczeniak mysz myszka szczur chomik
świnka królik koń konik kucyk źrebak źrebię krowa byk cielę cielak
owca owieczka baran baranek jagnię koza koziołek kozioł kózka osioł osiołek
kura kurka kurczak kurczątko kogut kogucik kaczka kaczuszka kaczor kaczątko
gęś gąska gąsior gąsiątko indyk indyczka prosię prosiaczek
wróbel sikorka sroka wrona kruk gawron gołąb gołąbek orzeł orlik sokół
jastrząb sowa puszczyk puchacz dzięcioł kukułka słowik skowronek jaskółka
czapla żuraw bocian mewa pingwin struś papuga papużka kanarek flaming paw
bażant kuropatwa przepiórka pelikan kormoran albatros koliber tukan zimorodek
szpak kos drozd gil szczygieł zięba makolągwa dudek wilga pliszka strzyżyk
jemiołuszka sójka kawka myszołów łabędź perkoz
lis lisica lisek wilk wilczek wilczyca niedźwiedź niedźwiadek
niedźwiedzica miś misiek zając zajączek dzik sarna sarenka jeleń
jelonek łoś żubr bóbr wydra kuna borsuk jeż jeżyk wiewiórka kret
nietoperz ryś żbik łasica gronostaj chomik suseł świstak szop
lew lwica lwiątko tygrys tygrysica tygrysek lampart gepard pantera jaguar
puma słoń słonica słoniątko żyrafa zebra hipopotam nosorożec małpa małpka
goryl szympans orangutan pawian wielbłąd dromader lama alpaka kangur koala
panda leniwiec pancernik mrówkojad antylopa gazela bawół bizon jak
foka mors delfin wieloryb orka rekin ryba rybka karp szczupak okoń pstrąg
łosoś śledź dorsz sardynka tuńczyk węgorz sum leszcz płotka sandacz karaś
płaszczka ośmiornica kałamarnica meduza rozgwiazda krab homar krewetka
konik ślimak ślimaczek małż muszla żaba żabka ropucha kijanka traszka
jaszczurka żółw żółwik krokodyl aligator kameleon legwan gekon wąż żmija
zaskroniec pyton boa kobra motyl motylek ćma pszczoła pszczółka trzmiel osa
szerszeń mucha muszka komar biedronka mrówka mróweczka pająk pajączek
chrząszcz żuk świerszcz pasikonik ważka gąsienica dżdżownica stonoga
modliszka robak robaczek świetlik kornik larwa poczwarka kokon
chrabąszcz żuczek tarantula skorpion
dinozaur smok smoczek jednorożec pegaz gryf feniks
""",
 "fairy_tales": """
krasnal krasnoludek krasnoludka wróżka czarodziej czarodziejka olbrzym
olbrzymka syrena syrenka rycerz giermek królewna księżniczka królewicz
książę król królowa królestwo zamek wieża korona berło tron pałac
duszek skrzat chochlik gnom elf czarownica czarnoksiężnik
różdżka czapka dywan miotła kociołek eliksir zaklęcie
czar baśń bajka legenda przygoda wyprawa skarb skrzynia mapa kompas pirat
piratka żaglowiec statek wyspa papuga luneta kapitan marynarz majtek
""",
 "food": """
chleb chlebek bułka bułeczka rogal rogalik chałka bagietka kajzerka grahamka
kanapka grzanka tost masło masełko ser serek twaróg jogurt mleko śmietana
śmietanka kefir maślanka jajko jajeczko jajecznica omlet naleśnik placek
placuszek racuch pączek ciasto ciastko ciasteczko tort torcik sernik
szarlotka piernik pierniczek makowiec keks babka babeczka drożdżówka budyń
kisiel galaretka lizak cukierek czekolada czekoladka baton batonik
wafel wafelek herbatnik biszkopt dżem konfitura marmolada powidło miód
cukier sól pieprz mąka kasza kaszka ryż makaron zupa zupka rosół barszcz
żurek krupnik kapuśniak grochówka ogórkowa pomidorowa gulasz kotlet
kotlecik klops pulpet pieróg pierożek kluska kopytko gołąbek bigos sałatka
surówka mizeria frytka pizza zapiekanka hamburger kiełbasa kiełbaska
parówka szynka boczek pasztet pieczeń schab udko skrzydełko filet
sos ketchup majonez musztarda chrzan ocet olej oliwa herbata herbatka kawa
kakao sok soczek kompot lemoniada oranżada woda napój koktajl owsianka
płatek krówka landrynka pralinka trufla bombonierka żelek paluszek precel
chrupka prażynka popcorn obwarzanek pierniczek beza ptyś eklerka faworek
rurka gofr muffinka kremówka napoleonka

jabłko jabłuszko gruszka śliwka węgierka wiśnia czereśnia truskawka poziomka
malina jeżyna borówka jagoda porzeczka agrest żurawina winogrono brzoskwinia
morela nektarynka banan pomarańcza mandarynka cytryna limonka grejpfrut
ananas melon arbuz kokos daktyl figa rodzynka orzech orzeszek fistaszek
migdał kasztan żołądź papaja mirabelka renkloda pigwa
marchew marchewka pietruszka seler por cebula cebulka czosnek ziemniak
kartofel burak buraczek rzodkiewka ogórek ogóreczek pomidor pomidorek papryka
sałata kapusta kalafior brokuł groszek fasola fasolka bób kukurydza dynia
cukinia bakłażan szpinak szczypiorek koperek rzeżucha pieczarka grzyb
grzybek borowik prawdziwek kurka maślak rydz podgrzybek kalarepa brukselka
rabarbar szparag karczoch soczewica ciecierzyca rzepa jarmuż
przyprawa cynamon wanilia imbir kminek majeranek bazylia tymianek rozmaryn
lubczyk koper gałka goździk ziele
śniadanie obiad kolacja podwieczorek przekąska deser posiłek
smakołyk przysmak słodycz uczta piknik grill
""",
 "house": """
dom domek domeczek mieszkanie pokój pokoik kuchnia kuchenka łazienka
sypialnia przedpokój salon jadalnia piwnica strych garaż balkon taras weranda
ganek ogród ogródek podwórko podwórze płot furtka brama okno okienko ściana
sufit podłoga dach daszek komin stopień poręcz winda korytarz stół stolik
krzesło krzesełko fotel fotelik kanapa sofa łóżko łóżeczko kołyska szafa
szafka komoda półka regał biurko lampa lampka żyrandol dywan dywanik
wykładzina firanka zasłona roleta żaluzja obraz obrazek lustro lusterko
zegar zegarek budzik kalendarz wazon doniczka poduszka poduszeczka kołdra
koc kocyk prześcieradło poszewka piżama szlafrok kapeć pantofel ręcznik
mydło szampon pasta szczoteczka szczotka grzebień suszarka wanna prysznic
umywalka kran gąbka miska garnek garnuszek patelnia czajnik kubek kubeczek
filiżanka szklanka talerz talerzyk spodek łyżka łyżeczka widelec widelczyk
nóż nożyk chochla durszlak tarka deska wałek sitko dzbanek dzbanuszek
butelka słoik słoiczek puszka pudełko pudełeczko karton koszyk koszyczek
wiadro wiaderko miotła szufelka mop ścierka odkurzacz pralka lodówka
zamrażarka piekarnik mikrofalówka zmywarka toster mikser czajniczek
telewizor telefon komputer laptop tablet radio głośnik słuchawka pilot
żarówka gniazdko kabel klucz kluczyk zamek kłódka dzwonek wycieraczka
parasol parasolka wieszak kaloryfer grzejnik wentylator klimatyzator
kominek świeca świeczka świecznik latarka zapałka serwetka obrus
tacka taca termos pojemnik śmietnik kosz koszyk drabina drabinka
taboret stołek ławka pufa hamak leżak nocnik śliniak smoczek grzechotka
pieluszka becik śpiworek nosidełko spacerówka wózek kojec przewijak
spiżarnia pralnia garderoba parapet schowek skrytka szuflada szufladka
wieko pokrywka zakrętka korek słomka serwetnik solniczka pieprzniczka
cukiernica maselniczka chlebak deseczka tłuczek moździerz lejek
sokowirówka wyciskarka lokówka prostownica żelazko deska
""",
 "clothes": """
ubranie ubranko strój koszula koszulka bluzka bluza sweter sweterek
kamizelka marynarka kurtka kurteczka płaszcz płaszczyk kożuch kombinezon
spódnica spódniczka sukienka sukieneczka fartuch fartuszek garnitur krawat
muszka szalik szal chusta chustka apaszka czapka czapeczka kapelusz
kapelusik beret kaptur rękawiczka rękawica skarpetka skarpeta but
bucik kozak sandał sandałek trampek tenisówka kalosz kapeć klapek pasek
guzik guziczek zamek suwak kieszeń kieszonka kołnierz kołnierzyk rękaw
nogawka mankiet podkoszulek piżama szlafrok kostium kostiumik przebranie
bransoletka naszyjnik pierścionek kolczyk wisiorek broszka
wstążka kokarda kokardka spinka opaska gumka diadem plecak plecaczek torba
torebka walizka walizeczka portfel portmonetka parasol
""",
 "school": """
szkoła szkółka przedszkole przedszkolak klasa ławka tablica kreda gąbka
zeszyt zeszycik książka książeczka podręcznik ćwiczenie ołówek kredka
długopis pióro flamaster mazak pędzel pędzelek farba plastelina modelina
klej linijka ekierka cyrkiel gumka temperówka piórnik tornister plecak
kartka karteczka papier notes notesik segregator teczka mapa globus atlas
słownik encyklopedia lekcja przerwa dzwonek nauczyciel nauczycielka uczeń
uczennica dyrektor dyrektorka wychowawca wychowawczyni woźny sekretarka
bibliotekarka bibliotekarz biblioteka świetlica stołówka sala gimnastyka
boisko szatnia apel wycieczka klasówka kartkówka sprawdzian zadanie
pytanie odpowiedź ocena dyplom świadectwo nagroda medal puchar konkurs
olimpiada alfabet litera literka sylaba wyraz zdanie tekst wiersz wierszyk
piosenka piosenka bajka baśń opowiadanie legenda historia przygoda komiks
gazeta gazetka czasopismo rysunek obrazek ilustracja okładka strona
rozdział tytuł autor zakładka lektura dyktando wypracowanie streszczenie
ortografia gramatyka interpunkcja matematyka przyroda geografia historia
informatyka technika plastyka muzyka biologia chemia fizyka język
kolega koleżanka przyjaciel przyjaciółka dyżurny dyżurna samorząd
ćwiczenie zagadka łamigłówka krzyżówka rebus quiz test
planszówka
""",
 "numbers_shapes": """
liczba cyfra zero jedynka dwójka trójka czwórka piątka szóstka siódemka
ósemka dziewiątka dziesiątka jedenastka dwunastka trzynastka czternastka
piętnastka szesnastka siedemnastka dziewiętnastka dwudziestka trzydziestka
czterdziestka pięćdziesiątka sześćdziesiątka osiemdziesiątka setka tysiąc
milion miliard dodawanie odejmowanie mnożenie dzielenie ułamek połowa
połówka ćwiartka suma różnica iloczyn iloraz wynik równanie tabliczka
kwadrat prostokąt trójkąt koło kółko okrąg kula sześcian walec stożek
ostrosłup graniastosłup romb trapez równoległobok wielokąt pięciokąt
sześciokąt siedmiokąt ośmiokąt dziewięciokąt dziesięciokąt czworokąt
czworościan dwunastościan dwudziestościan kąt odcinek prosta punkt
linia metr centymetr milimetr kilometr kilogram gram dekagram litr
mililitr godzina minuta sekunda tydzień miesiąc rok dzień wiek doba
kwartał półrocze stulecie tysiąclecie półkole półkula elipsa owal spirala
gwiazdka serduszko krzyżyk kropka kreska przecinek wykrzyknik
pytajnik nawias cudzysłów średnik dwukropek myślnik strzałka
""",
 "nature": """
słońce słoneczko księżyc gwiazda gwiazdka niebo chmura chmurka obłok deszcz
deszczyk tęcza śnieg śnieżek śnieżynka płatek lód sopel mróz wiatr wietrzyk
burza piorun błyskawica grzmot mgła rosa szron szadź grad ulewa mżawka
upał zawierucha śnieżyca zamieć wichura huragan tornado odwilż gołoledź
przymrozek przedwiośnie pogoda klimat temperatura
las lasek drzewo drzewko krzak krzaczek krzew trawa trawka kwiat kwiatek
kwiatuszek liść listek gałąź gałązka pień korzeń kora szyszka igła mech
paproć porost łąka pole polana góra górka pagórek wzgórze dolina skała
kamień kamyk kamyczek piasek plaża morze ocean jezioro jeziorko staw
stawek rzeka rzeczka strumyk strumień strumyczek potok wodospad źródło
źródełko wyspa wysepka półwysep zatoka zatoczka brzeg fala falka muszla
bursztyn wulkan jaskinia grota pustynia dżungla puszcza bagno
lodowiec sadzawka kałuża oaza sawanna tundra step preria archipelag
krajobraz horyzont widnokrąg wschód zachód północ południe kontynent
równina wyżyna nizina płaskowyż kanion klif wydma ziemia glina błoto
dąb buk brzoza brzózka sosna sosenka świerk świerczek jodła modrzew
klon jawor jesion lipa wierzba topola olcha grab kasztanowiec jarzębina
akacja cis bez jałowiec kosodrzewina czeremcha głóg leszczyna jabłoń
grusza śliwa orzech palma baobab sekwoja cedr eukaliptus bambus
róża różyczka tulipan stokrotka mniszek mlecz dmuchawiec fiołek fiołek
bratek konwalia niezapominajka chaber bławatek mak rumianek słonecznik
goździk lilia storczyk irys narcyz hiacynt krokus przebiśnieg sasanka
piwonia dalia astra nagietek malwa jaskier koniczyna łubin wrzos kaktus
bluszcz pierwiosnek zawilec dzwonek dzwoneczek lawenda pokrzywa skrzyp
aksamitka begonia pelargonia fuksja hortensja azalia magnolia bez kalina
lilak jaśmin gerbera nasturcja
nasionko nasiono pestka pączek pąk płatek łodyga kolec ziarno ziarenko
kłos snopek siano słoma żyto pszenica jęczmień owies gryka proso
""",
 "seasons_time": """
wiosna lato jesień zima styczeń luty marzec kwiecień maj czerwiec lipiec
sierpień wrzesień październik listopad grudzień poniedziałek wtorek środa
czwartek piątek sobota niedziela rano ranek poranek południe popołudnie
wieczór wieczorek noc północ świt zmierzch zmrok doba weekend chwila
moment czas kalendarz godzina minuta sekunda
święto choinka bombka prezent gwiazdka pisanka zajączek kraszanka
karnawał bal maskarada przyjęcie uroczystość festyn festiwal jarmark
kiermasz piknik wycieczka podróż wyprawa spacer wędrówka przejażdżka
""",
 "people": """
mama mamusia tata tatuś babcia babunia dziadek dziadziuś ciocia ciocia
wujek wujaszek brat braciszek siostra siostrzyczka syn synek córka
córeczka wnuk wnuczek wnuczka kuzyn kuzynka rodzina rodzic dziecko
niemowlę dzidziuś bobas maluch maluszek chłopiec chłopczyk chłopak
dziewczynka dziewczyna kolega koleżanka przyjaciel przyjaciółka sąsiad
sąsiadka gość człowiek osoba pan pani dorosły bliźniak bliźniaczka
rodzeństwo teściowa szwagier szwagierka chrzestny narzeczony
pasażer pasażerka turysta turystka podróżnik podróżniczka wędrowiec
widz kibic słuchacz czytelnik czytelniczka uczestnik uczestniczka
zwycięzca zwyciężczyni mistrz mistrzyni bohater bohaterka odkrywca
wynalazca wynalazczyni kolekcjoner kolekcjonerka marzyciel marzycielka
""",
 "professions": """
lekarz lekarka pielęgniarka pielęgniarz dentysta dentystka weterynarz
strażak strażaczka policjant policjantka listonosz listonoszka kierowca
pilot pilotka kapitan marynarz żeglarz żeglarka rybak rolnik rolniczka
ogrodnik ogrodniczka piekarz piekarka cukiernik cukierniczka kucharz
kucharka kelner kelnerka fryzjer fryzjerka krawiec krawcowa szewc stolarz
cieśla murarz malarz malarka hydraulik elektryk mechanik inżynier
inżynierka architekt architektka górnik hutnik kowal zegarmistrz jubiler
fotograf fotografka aktor aktorka piosenkarz piosenkarka muzyk pianista
pianistka skrzypek skrzypaczka gitarzysta gitarzystka perkusista
perkusistka tancerz tancerka baletnica śpiewak śpiewaczka dyrygent
dyrygentka kompozytor kompozytorka pisarz pisarka poeta poetka rzeźbiarz
rzeźbiarka reżyser reżyserka dziennikarz dziennikarka sprzedawca
sprzedawczyni kasjer kasjerka bibliotekarz bibliotekarka nauczyciel
nauczycielka profesor profesorka naukowiec badacz badaczka astronauta
astronautka kosmonauta kosmonautka astronom geograf biolog chemik chemiczka
fizyk fizyczka matematyk matematyczka informatyk informatyczka programista
programistka sportowiec sportsmenka piłkarz piłkarka bramkarz bramkarka
zawodnik zawodniczka trener trenerka sędzia kierownik kierowniczka
sekretarz sekretarka urzędnik urzędniczka leśnik leśniczy pasterz
pasterka pszczelarz pszczelarka sadownik sadowniczka ratownik ratowniczka
opiekun opiekunka niania przedszkolanka logopeda psycholog farmaceuta
farmaceutka aptekarz aptekarka optyk stomatolog okulista okulistka
pediatra fizjoterapeuta fizjoterapeutka maszynista maszynistka
konduktor konduktorka stewardesa kwiaciarka kwiaciarz florystka
projektant projektantka ilustrator ilustratorka animator animatorka
scenarzysta scenarzystka scenograf scenografka grafik graficzka
tłumacz tłumaczka przewodnik przewodniczka recepcjonista recepcjonistka
sprzątaczka dozorca portier kominiarz szklarz tapicer introligator
złotnik garncarz garncarka młynarz dekarz tynkarz glazurnik brukarz
lakiernik zegarmistrzyni konstruktor konstruktorka wynalazca
archeolog paleontolog meteorolog oceanograf wulkanolog ornitolog
entomolog botanik botaniczka zoolog historyk historyczka korepetytor
korepetytorka wicedyrektor wicedyrektorka dyrektor dyrektorka pedagog
ortodonta ortodontka dermatolog laryngolog alergolog ortopeda kardiolog
chirurg weterynarka księgarz księgarka prezenter prezenterka spiker
spikerka reporter reporterka wokalista wokalistka chórzysta chórzystka
flecista flecistka trębacz saksofonista saksofonistka klarnecista
klarnecistka akordeonista akordeonistka harfiarka harfista wiolonczelista
wiolonczelistka kontrabasista kontrabasistka puzonista
kaskader kaskaderka iluzjonista iluzjonistka żongler żonglerka klaun
akrobata akrobatka cyrkowiec treser treserka magik prestidigitator
narciarz narciarka łyżwiarz łyżwiarka pływak pływaczka biegacz biegaczka
kolarz kolarka gimnastyk gimnastyczka koszykarz koszykarka siatkarz
siatkarka tenisista tenisistka szachista szachistka hokeista hokeistka
lekkoatleta lekkoatletka wioślarz wioślarka kajakarz kajakarka alpinista
alpinistka himalaista himalaistka taternik taterniczka płetwonurek nurek
spadochroniarz spadochroniarka skoczek skoczkini łucznik łuczniczka
żużlowiec rajdowiec kierowczyni motocyklista motocyklistka rowerzysta
rowerzystka snowboardzista snowboardzistka surfer surferka żeglarz
""",
 "transport": """
samochód samochodzik auto autko autobus autokar minibus tramwaj trolejbus
pociąg lokomotywa parowóz elektrowóz wagon wagonik metro taksówka
ciężarówka furgonetka traktor ciągnik koparka dźwig betoniarka śmieciarka
polewaczka zamiatarka odśnieżarka karetka radiowóz wóz wózek rower rowerek
trójkołowiec hulajnoga deskorolka łyżwa narta motocykl skuter
motorower samolot samolocik helikopter śmigłowiec szybowiec lotnia
paralotnia spadochron balon sterowiec rakieta satelita wahadłowiec
odrzutowiec statek stateczek okręt łódź łódka łódeczka kajak kanadyjka
ponton żaglówka jacht prom tratwa motorówka katamaran parowiec
transatlantyk lodołamacz holownik kuter gondola wyciąg kolejka
poduszkowiec amfibia drezyna bryczka kareta dorożka furmanka
kolej stacja dworzec przystanek lotnisko port przystań most mostek tunel
droga dróżka ulica uliczka autostrada obwodnica skrzyżowanie rondo chodnik
ścieżka ścieżynka sygnalizator sygnalizacja światło semafor bilet biletomat
paszport kierownica koło kółko opona silnik hamulec siodełko bagażnik
kierunkowskaz reflektor wycieraczka kabina kokpit pokład żagiel maszt
kotwica ster wiosło burta rufa dziób latarnia parking garaż myjnia
warsztat stacja szlaban rogatka przejście przejazd
""",
 "toys_play": """
zabawka lalka laleczka miś misio klocek piłka piłeczka balon balonik bączek
jojo latawiec samochodzik kolejka układanka gra planszówka kostka pionek
karta huśtawka zjeżdżalnia piaskownica karuzela trampolina drabinka
skakanka hulajnoga zabawa zagadka rebus krzyżówka łamigłówka kolorowanka
wycinanka malowanka naklejka pluszak maskotka kukiełka marionetka pacynka
teatrzyk przedstawienie bańka cyrk klaun akrobata żongler magik domino
grzechotka pozytywka bębenek trąbka fujarka
piszczałka gwizdek ksylofon tamburyn wiatraczek wiatrak łuk
strzałka ringo kulka szklanka berek
zabawa ciuciubabka ślizgawka bałwan bałwanek
śnieżka igloo zamek babka foremka łopatka wiaderko konewka
rowerek hulajnoga deskorolka kask ochraniacz
kajet album zeszyt naklejka figurka ludzik robot pojazd
kukiełka lalkarz pajacyk laleczka
""",
 "music": """
muzyka piosenka piosenka melodia rytm takt instrument pianino fortepian
keyboard gitara gitarka wiolonczela kontrabas altówka flet
fletnia flecik trąbka puzon tuba waltornia saksofon klarnet obój fagot
harfa lutnia mandolina bęben bębenek werbel perkusja talerz trójkąt
tamburyn akordeon harmonijka ksylofon
dzwonek dzwoneczek dzwon orkiestra zespół chór koncert recital opera
operetka musical balet nuta nutka pięciolinia klucz batuta pulpit
mikrofon głośnik wzmacniacz płyta kaseta słuchawka metronom kamerton
""",
 "sports": """
sport piłka koszykówka siatkówka tenis badminton hokej łyżwiarstwo
narciarstwo pływanie bieganie skakanie gimnastyka akrobatyka
golf żeglarstwo kajakarstwo wioślarstwo kolarstwo jeździectwo
wspinaczka turystyka lekkoatletyka maraton sztafeta mecz turniej
bramka gol boisko stadion basen lodowisko skocznia trybuna kibic drużyna
zespół rakieta rakietka paletka lotka siatka kosz tarcza meta start
podium medal puchar trofeum rekord wynik remis zwycięstwo wygrana trening
rozgrzewka ćwiczenie gwizdek stoper bieżnia kort hala sala pływalnia
kręgielnia narta kijek łyżwa saneczkarstwo biathlon
skok rzut piłkarz bramkarz sędzia trener kapitan olimpiada
pływanie nurkowanie snowboard surfing windsurfing jogging
""",
 "body": """
głowa główka włos twarz twarzyczka czoło oko oczko brew rzęsa nos nosek
ucho uszko warga ząb ząbek język broda bródka policzek szyja ramię ręka
rączka dłoń palec paluszek paznokieć łokieć kolano noga nóżka stopa
stópka pięta brzuch brzuszek serce płuco żołądek kość skóra mięsień
kciuk nadgarstek kostka łydka udo biodro pępek podbródek
skroń warkocz grzywka kucyk loczek lok pieg uśmiech
oddech głos krok zdrowie siła wzrok słuch węch smak dotyk
""",
 "places": """
miasto miasteczko wieś wioska osiedle ulica plac park skwer rynek sklep
sklepik piekarnia cukiernia apteka poczta bank kino teatr muzeum galeria
biblioteka szpital przychodnia restauracja kawiarnia pizzeria lodziarnia
naleśnikarnia hotel schronisko zoo cyrk stadion basen boisko fabryka huta
kopalnia elektrownia wiatrak młyn zamek pałac wieża latarnia ratusz
księgarnia kwiaciarnia warzywniak targowisko targ supermarket sklep
planetarium obserwatorium oceanarium akwarium terrarium palmiarnia
oranżeria szklarnia cieplarnia amfiteatr filharmonia opera skansen
twierdza gród dworek chatka chata leśniczówka szałas namiot kemping
przyczepa domek letnisko pensjonat schronisko stacja lotnisko port
przystań molo plaża deptak promenada fontanna pomnik ławeczka altana
altanka pergola grządka rabatka sad szkółka pasieka ul stajnia obora
chlew kurnik gołębnik buda budka karmnik gniazdo gniazdko nora dziupla
mrowisko kopiec bobrowisko legowisko norka żeremie
""",
 "abstract": """
radość szczęście uśmiech śmiech zabawa przyjaźń miłość dobroć życzliwość
uprzejmość grzeczność odwaga cierpliwość ciekawość wyobraźnia pamięć uwaga
spokój cisza marzenie sen pomysł tajemnica niespodzianka życzenie pochwała
nagroda sukces zwycięstwo wygrana pomoc opieka troska zdrowie siła energia
sprawiedliwość uczciwość prawdomówność punktualność systematyczność
obowiązkowość pracowitość staranność dokładność wytrwałość śmiałość
pomysłowość kreatywność spostrzegawczość serdeczność gościnność hojność
szczodrość wdzięczność skromność delikatność łagodność czułość
troskliwość opiekuńczość koleżeńskość wyrozumiałość tolerancja
samodzielność niezależność zaradność rozsądek skupienie koncentracja
uważność zręczność sprawność wytrzymałość szybkość zwinność gibkość
prędkość wysokość szerokość długość głębokość grubość objętość pojemność
powierzchnia odległość wilgotność jasność ciemność przezroczystość
różnorodność rzeczywistość teraźniejszość przyszłość przeszłość
codzienność przyjemność wesołość beztroska zachwyt podziw entuzjazm
zapał nadzieja zaufanie szacunek wolność równość zgoda porozumienie
zrozumienie wyjaśnienie wytłumaczenie objaśnienie rozwiązanie zakończenie
rozpoczęcie zaproszenie powitanie pożegnanie przywitanie podziękowanie
pocieszenie przytulanie głaskanie zainteresowanie zaciekawienie
zdziwienie zaskoczenie wzruszenie zadowolenie rozbawienie zmęczenie
przyzwyczajenie doświadczenie wyobrażenie spostrzeżenie postanowienie
przemyślenie wspomnienie zapamiętanie wiedza mądrość nauka umiejętność
talent zdolność inteligencja logika spryt humor żart dowcip anegdota
opowieść zagadka ciekawostka wiadomość informacja pytanie odpowiedź
pomyłka błąd poprawka próba szansa okazja zwyczaj tradycja obyczaj
zasada reguła porządek harmonia równowaga bezpieczeństwo ostrożność
rozwaga roztropność mądrość pogoda humor nastrój uczucie emocja
""",
 "activities": """
rysowanie malowanie kolorowanie wycinanie klejenie lepienie czytanie
pisanie liczenie śpiewanie skakanie bieganie pływanie nurkowanie żeglowanie
wiosłowanie spacerowanie podróżowanie zwiedzanie wędrowanie wspinanie
zjeżdżanie gotowanie pieczenie smażenie sprzątanie odkurzanie zamiatanie
zmywanie prasowanie pranie podlewanie sadzenie sianie grabienie pielenie
koszenie zbieranie kolekcjonowanie fotografowanie majsterkowanie
modelarstwo programowanie konstruowanie projektowanie budowanie składanie
układanie rozwiązywanie zgadywanie odgadywanie zapamiętywanie
przypominanie powtarzanie trenowanie rozciąganie oddychanie odpoczywanie
wypoczywanie słuchanie oglądanie obserwowanie odkrywanie poznawanie
rozpoznawanie porównywanie dopasowywanie sortowanie segregowanie
porządkowanie uporządkowanie planowanie przygotowanie przygotowywanie
pakowanie rozpakowywanie przebieranie ubieranie czesanie mycie kąpanie
szorowanie zasypianie budzenie wstawanie opowiadanie karmienie
sprawdzanie poprawianie odrabianie przepisywanie opisywanie
przeskakiwanie podskakiwanie przeliczanie odczytywanie wyszukiwanie
przedstawianie żonglowanie przyrządzanie dekorowanie ozdabianie
haftowanie szydełkowanie dzierganie tkanie szycie cerowanie
łowienie wędkowanie grzybobranie rękodzieło wyklejanka
obserwacja eksperyment doświadczenie odkrycie wynalazek pomiar
liczenie mierzenie ważenie dodawanie odejmowanie mnożenie dzielenie
porównanie wyliczanka rymowanka przyśpiewka kołysanka zgadywanka
wyliczanie układanie segregowanie zapisywanie przeczytanie
przyklejanie przesiadka przeprowadzka wyprowadzka
rozgrzewka gimnastykowanie ćwiczenie skakanka przeciąganie
zawiązywanie rozwiązywanie sznurowanie zapinanie rozpinanie
przewracanie przesuwanie przenoszenie przekładanie podawanie
obdarowywanie pakowanie dzielenie częstowanie zapraszanie
""",
 "tools_things": """
młotek gwóźdź śrubka śruba śrubokręt wkrętarka wiertarka piła piłka
klucz poziomica miarka taśma kielnia łopata łopatka motyka konewka taczka
sekator kosiarka podkaszarka drabina rusztowanie wiertło latarka żarówka
termometr barometr higrometr wiatromierz deszczomierz kompas lornetka
luneta teleskop mikroskop lupa kalkulator liczydło klepsydra stoper
minutnik metronom waga wiatrowskaz chorągiewka flaga flaga chorągiew
sznurek sznur lina nić nitka igła naparstek szpulka motek kłębek włóczka
szydełko guzik agrafka szpilka zatrzask rzep tasiemka koronka
materiał tkanina bawełna wełna jedwab len filc skóra futro pióro piórko
puch papier tektura karton folia szkło drewno deska kamień metal żelazo
stal miedź złoto srebro brąz plastik guma wosk glina piasek cegła
dachówka kafelek płytka pudło paczka paczuszka koperta list pocztówka
kartka znaczek stempel pieczątka pieczęć kalendarz dziennik pamiętnik
album fotografia zdjęcie obraz plakat mapa globus kula
lampion latarenka girlanda łańcuch łańcuszek wianek wieniec bukiet
bukiecik koszyk kosz skrzynka skrzyneczka szkatułka kuferek kufer
klatka akwarium terrarium karmnik budka smycz obroża miska legowisko
drapak zabawka kość kostka siodło uzda podkowa
""",
 "long_words": """
jedenastolatek dwunastolatek trzynastolatek czternastolatek piętnastolatek
szesnastolatek dziesięciolatek dziewięciolatek ośmiolatek siedmiolatek
sześciolatek pięciolatek czterolatek trzylatek dwulatek jedenastolatka
dwunastolatka trzynastolatka czternastolatka piętnastolatka szesnastolatka
dziesięciolatka dziewięciolatka ośmiolatka siedmiolatka sześciolatka
pięciolatka czterolatka trzylatka dwulatka pięciozłotówka dwuzłotówka
złotówka pięciogroszówka jednogroszówka dwugroszówka stuzłotówka
dwustuzłotówka pięćsetzłotówka tysiączłotówka pięciolecie dziesięciolecie
dwudziestolecie piętnastolecie ćwierćwiecze półwiecze dwustulecie
równonoc przesilenie przedpołudnie przedświt wieczorynka dobranocka
nocowanie pobudka drzemka sjesta leżakowanie
przedszkolaczek pierwszak drugoklasista drugoklasistka trzecioklasista
czwartoklasista piątoklasista piątoklasistka szóstoklasista szóstoklasistka
siódmoklasista siódmoklasistka ośmioklasista ośmioklasistka licealista
licealistka absolwent absolwentka maturzysta maturzystka stypendysta
stypendystka laureat laureatka olimpijczyk olimpijka paraolimpijczyk
paraolimpijka maratończyk półmaratończyk finalista finalistka
półfinalista półfinalistka ćwierćfinalista wicemistrz wicemistrzyni
wicemistrzostwo arcymistrz arcymistrzyni arcymistrzostwo mistrzostwo
multimedalista multimedalistka triathlonista triathlonistka
badmintonista badmintonistka siedmioboistka szczypiornista
szczypiornistka skateboardzista deskorolkarz deskorolkarstwo saneczkarz
saneczkarka saneczkarstwo bobsleista biathlonista biathlonistka
paralotniarz paralotniarstwo krótkofalowiec krótkofalówka
krótkofalarstwo kolekcjonerstwo majsterkowicz
modelarz wędkarstwo wędkarz grzybiarz grzybiarka grzybobranie zielarstwo
zielarka pszczelarstwo ogrodnictwo sadownictwo rolnictwo leśnictwo
rybołówstwo piekarnictwo cukiernictwo krawiectwo szewstwo stolarstwo
ciesielstwo garncarstwo kowalstwo złotnictwo bursztyniarstwo
rękodzielnictwo rękodzielniczka bibliotekarstwo pielęgniarstwo
dziennikarstwo nauczycielstwo językoznawstwo bezpieczeństwo przeciwieństwo
czarodziejstwo dobrodziejstwo wycinankarstwo plecionkarstwo
krajoznawstwo harcerstwo podobieństwo pierwszeństwo rodzeństwo
kuzynostwo sąsiedztwo koleżeństwo
siostrzeniec siostrzenica bratanek bratanica prawnuczka prawnuk
pradziadek prababcia praprababcia prapradziadek chrześniak chrześniaczka
współlokatorka współlokator współpracownik współpracownica
współuczestnik współzawodnik rówieśnik rówieśniczka wolontariusz
wolontariuszka harcerz harcerka harcmistrz zuch poszukiwacz
poszukiwaczka zdobywca zdobywczyni globtroter globtroterka obieżyświat
gawędziarz gawędziarka bajkopisarz solenizant solenizantka jubilat
jubilatka debiutant debiutantka gospodarz gospodyni
konserwator konserwatorka archiwista archiwistka introligatorka
typograf drukarz redaktor redaktorka lektorka językoznawca polonistka
polonista przyrodniczka przyrodnik anglistka germanistka plastyczka
terapeuta terapeutka dietetyczka dietetyk kosmetyczka manikiurzystka
charakteryzator kostiumograf choreograf choreografka akompaniator
akompaniatorka baletmistrz baletmistrzyni primabalerina brzuchomówca
lalkarz lalkarka operatorka operator kamerzysta kamerzystka dźwiękowiec
oświetleniowiec montażysta montażystka fotoreporter fotoreporterka
komentator komentatorka sprawozdawca sprawozdawczyni synoptyk astrofizyk
astrofizyczka kontroler kontrolerka motorniczy taksówkarz taksówkarka
doręczyciel doręczycielka magazynier magazynierka ekspedientka
ochroniarz dzielnicowy detektyw gajowy hodowca hodowczyni laborantka
laborant urbanistka pokojówka
mikrofalówka klimatyzator kserokopiarka drukarka niszczarka zszywacz
dziurkacz spinacz pinezka zakreślacz cienkopis szybkowar chłodziarka
pralkosuszarka ciśnieniomierz prędkościomierz krokomierz wysokościomierz
kątomierz światłomierz wodomierz licznik pulsometr stetoskop peryskop
kalejdoskop magnetofon dyktafon megafon wzmacniacz odtwarzacz
przełącznik wyłącznik włącznik przedłużacz rozgałęziacz ładowarka
akumulator bateria świetlówka generator transformator radioteleskop
superkomputer wyświetlacz smartfon zamrażalnik
wiatrakowiec hydroplan kontenerowiec transatlantyk jednokołowiec
czterokołowiec trójkołowiec kuszetka ambulans przyczepa kombajn
wywrotka spychacz równiarka pługopiaskarka batyskaf wodolot
rododendron chryzantema paprotka nenufar tatarak trzcina
dziobak kolczatka mysikrólik modraszka bogatka kowalik
pustułka bielik rybołów maskonur kazuar cytrynek bielinek modraszek
czerwończyk rusałka szarańcza patyczak krocionóg winniczek jeżowiec
ukwiał koralowiec mątwa błazenek gupik mieczyk neonek
flądra halibut makrela szprotka jesiotr jeżozwierz
surykatka jenot skunks ocelot rosomak norka fretka nutria kapibara
szynszyla koszatniczka myszoskoczek popielica orzesznica ryjówka
tapir guziec hiena szakal fenek kojot morświn uchatka narwal kaszalot
płetwal wydra renifer daniel muflon kozica koziorożec impala
łuskowiec walabia wombat lemur gibbon makak mandryl
tyranozaur brontozaur stegozaur triceratops diplodok pterodaktyl
welociraptor brachiozaur mamut ichtiozaur plezjozaur archeopteryks
przytulanka przebieranka zgadywanka wyliczanka rymowanka przyśpiewka
kołysanka równoważnia pajęczyna tyrolka pozytywka katarynka
szachownica wiatraczek bumerang sprężynka wyścigówka lokomotywka jeździk
bujak
kanapeczka makaronik jadłodajnia śniadaniówka bidon pieczywo
podstawówka czytelnia wypożyczalnia kawiarenka hipermarket remiza
posterunek zajezdnia lokomotywownia kuźnia stolarnia pracownia
laboratorium widownia estrada archiwum przechowalnia przebieralnia
przymierzalnia poczekalnia zamrażalnik piwniczka przybudówka warzywnik
zielnik klomb trawnik żywopłot skalniak wodotrysk alejka nabrzeże
wybrzeże falochron stocznia śluza wiadukt estakada kładka przeprawa
bród tama zapora zalew starorzecze rozlewisko mokradło torfowisko
trzęsawisko uroczysko zagajnik młodnik gęstwina leśniczówka gajówka
paśnik kretowisko pyłek nektar kwiatostan rzepak plantacja
pieczarkarnia stadnina ujeżdżalnia owczarnia królikarnia hodowla zagroda
pastwisko wybieg wodopój koryto żłób stodoła spichlerz silos młynek
studnia kołowrót
rzeczownik przymiotnik czasownik przysłówek liczebnik zaimek przyimek
spójnik partykuła orzeczenie przydawka dopełnienie okolicznik
równoważnik wielokrotność dzielnik mianownik przekątna obwód promień
średnica cięciwa deltoid wielościan ośmiościan decymetr hektar
pierwiastek potęga nieskończoność procent przybliżenie zaokrąglenie
nierówność parzystość podzielność wielokropek łącznik
legitymacja dzienniczek wywiadówka wypracowanie sprawozdanie
charakterystyka rozprawka recytacja inscenizacja akademia obozowisko
ognisko biwak kolonia półkolonia rajd spływ zlot obóz karimata menażka
manierka scyzoryk
przygotowywanie przeprowadzanie przyzwyczajanie przekazywanie
pokazywanie wskazywanie wypowiadanie przeszukiwanie poszukiwanie
odszukiwanie rozszyfrowanie odszyfrowanie odszyfrowywanie
przekształcanie przeobrażanie przesuwanie przestawianie naklejanie
przywiązywanie zawiązywanie przywiązanie podtrzymywanie utrzymywanie
zatrzymywanie przewidywanie porozumiewanie przekomarzanie przekładanie
rozkładanie obdarowywanie wyrównywanie uzupełnianie wypełnianie
przeglądanie rozglądanie przyglądanie wypatrywanie
przysłuchiwanie wsłuchiwanie nasłuchiwanie wypytywanie
dopytywanie podliczanie obliczanie wyliczanie odliczanie wypisywanie
podpisywanie dopisywanie przemalowywanie odmalowywanie przerysowywanie
odrysowywanie przycinanie przyszywanie przymierzanie rozbieranie
zdejmowanie zakładanie przewijanie zawijanie rozwijanie przypinanie
zapinanie rozpinanie sznurowanie doprawianie przyprawianie mieszanie
wymieszanie zagniatanie ugniatanie wałkowanie lukrowanie posypywanie
smarowanie nakrywanie podgrzewanie rozgrzewanie zamrażanie rozmrażanie
obieranie krojenie siekanie przesiewanie wyciskanie wycieranie
polerowanie przemeblowanie urządzanie tapetowanie przenoszenie
rozpakowanie przesadzanie pielęgnowanie wysiewanie rywalizowanie
przeciąganie balansowanie huśtanie kołysanie turlanie fikołek
dryblowanie kozłowanie rzucanie łapanie chwytanie celowanie trafianie
odbijanie serwowanie zastanawianie rozważanie wnioskowanie kojarzenie
rozumienie wyjaśnianie tłumaczenie objaśnianie uzasadnianie
udowadnianie klasyfikowanie grupowanie mierzenie szacowanie
zaokrąglanie podkreślanie zakreślanie recytowanie deklamowanie
streszczanie literowanie sylabizowanie dyktowanie prezentowanie
wynajdowanie modelowanie organizowanie zaplanowanie pozdrawianie
dziękowanie przepraszanie pocieszanie zapraszanie odwiedzanie
częstowanie pomaganie wspieranie opiekowanie współpraca współdziałanie
rozmawianie wysłuchanie uśmiechanie rozśmieszanie żartowanie
świętowanie kibicowanie dopingowanie oklaskiwanie gratulowanie
przekształcenie przeczesywanie przekopywanie
przesypywanie przelewanie przepływanie przelatywanie przystrajanie
podśpiewywanie wyśpiewywanie przytupywanie podrygiwanie wypakowywanie
udekorowanie zaprzyjaźnianie zaprzyjaźnienie rozkojarzenie rozgardiasz
zamieszanie zdenerwowanie zadziwienie przepowiednia zaczarowanie
odczarowanie przebudzenie przeziębienie kichanie ziewanie chrapanie
czkawka szczepienie opatrunek plaster bandaż
podekscytowanie oczarowanie zauroczenie zakłopotanie zawstydzenie
onieśmielenie rozweselenie uspokojenie odprężenie rozluźnienie
zaangażowanie zafascynowanie zamyślenie rozmarzenie uwielbienie
docenienie wyróżnienie odznaczenie uznanie osiągnięcie powodzenie
spełnienie pragnienie zobowiązanie przyrzeczenie pojednanie wybaczenie
przebaczenie współczucie wsparcie zachęta upominek podarunek
zawiadomienie ogłoszenie powiadomienie przypomnienie zapowiedź
pozdrowienie zapoznanie poznanie spotkanie zebranie widowisko
wydarzenie zdarzenie przeżycie powiedzenie przysłowie porzekadło
przydomek pseudonim nazwisko podpis adres zamieszkanie mieszkaniec
mieszkanka okolica otoczenie środowisko ekosystem recykling
oszczędzanie oczyszczalnia fotowoltaika ekologia ekolog odblask
pobocze drogowskaz
niecierpliwość teraźniejszość wielkoduszność zapobiegliwość
wszechstronność przewidywalność rozpuszczalność niezawodność
wiarygodność bezstronność dobroduszność sumienność skrupulatność
szczerość otwartość towarzyskość rozmowność gadatliwość optymizm
oryginalność wyjątkowość niezwykłość wielobarwność muzykalność
rytmiczność elastyczność dociekliwość schludność czystość higiena
kondycja odporność umiejętność gospodarność oszczędność ostrożność
roztropność rozważność przezorność wnikliwość uczynność usłużność
lojalność wierność dzielność stanowczość pewność wrażliwość
szlachetność twardość miękkość gładkość szorstkość lepkość
sprężystość przejrzystość kolejność regularność powtarzalność
częstotliwość wielkość równoległość prostopadłość symetria
kolorowość opanowanie przyjazność
""", "animals_more": """
rudzik kopciuszek dzwoniec czyżyk trznadel mazurek
jerzyk oknówka brzegówka świergotek
płomykówka sóweczka
głuszec cietrzew jarząbek czajka
rybitwa ibis marabut kondor kania błotniak krogulec
drop nandu dzioborożec polatucha nornica nornik
baktrian mangusta ostronos kapucynka
nosacz humbak waran padalec anakonda grzechotnik mamba kajman
salamandra aksolotl rzekotka pirania pławikonik ostryga
przegrzebek amonit trylobit skamielina skamieniałość perła
perłopław ankylozaur iguanodon spinozaur allozaur pteranodon
niedźwiedziątko tygrysiątko źrebiątko prosiątko koźlątko cielątko
jagniątko pisklątko orlątko lwiątko słoniątko
""",
 "nature_more": """
macierzanka naparstnica miodunka przylaszczka
śnieżyczka szafirek kaczeniec dziurawiec podbiał
ostróżka gipsówka różanecznik forsycja bukszpan
tuja cyprys limba kosówka platan miłorząb tulipanowiec sakura
powojnik glicynia winobluszcz
kosmodrom sonda kapsuła asteroida supernowa przestrzeń próżnia
stratosfera troposfera jonosfera magnetosfera zorza równik południk
równoleżnik biegun zwrotnik przesmyk cieśnina delta ujście dopływ dorzecze
wododział meander kaskada gejzer lawina osuwisko krater lawa magma popiół
wąwóz przełęcz szczyt grań zbocze stok podnóże wierzchołek pasmo tajga
parowanie skraplanie zamarzanie topnienie rozpuszczanie krystalizacja
fotosynteza kiełkowanie zapylanie przeobrażenie linienie hibernacja
zimowanie gniazdowanie wykluwanie przyciąganie odpychanie namagnesowanie
""",
 "city_more": """
czekoladziarnia ciastkarnia pierogarnia herbaciarnia zapiekankarnia
klubokawiarnia pączkarnia ciepłownia gazownia sortownia kompostownik
kompostowanie wylęgarnia arboretum delfinarium fokarium ptaszarnia
małpiarnia słoniarnia żyrafiarnia egzotarium wiwarium serpentarium
heliport ośrodek sanatorium uzdrowisko tężnia konserwatorium uniwersytet
politechnika internat bursa akademik hostel agroturystyka gospodarstwo
warownia baszta dziedziniec krużganek komnata fosa barbakan grodzisko
kamienica wieżowiec blok trzepak orlik skatepark rowerownia parkomat
bankomat paczkomat automat peron zwrotnica nastawnia dróżnik kolejarz
kolejarka zawiadowca szynobus pendolino przegubowiec kamper dostawczak
półciężarówka miniciężarówka cysterna chłodnia wozidło betonomieszarka
laweta wysięgnik podnośnik suwnica spycharka frezarka
awionetka dwupłatowiec wodnosamolot naddźwiękowiec dron steward hangar
terminal odprawa bagaż lądowanie odlot przylot urlop wycieczkowiec sternik
bosman latarnik sieć wędka spławik haczyk przynęta podbierak kołowrotek
żyłka radioodbiornik radiotelefon kamerka aparat wideokamera
""",
 "people_more": """
osiemnastolatek osiemnastolatka dwudziestolatek dwudziestolatka
gimnazjalista gimnazjalistka przedszkolaczka przyjaciółeczka
dziewczyneczka współmieszkanka współpasażer współpasażerka współautor
współautorka współgospodarz przedsiębiorca przedstawiciel instruktor
instruktorka konferansjer konferansjerka anestezjolog anestezjolożka
rekordzista rekordzistka kuchmistrz grotołaz speleolog jeździec amazonka
dżokej stajenny masztalerz antykwariusz antykwariat numizmatyk
numizmatyczka filatelista filatelistka arcyksiężniczka rolkarz rolkarka
""",
 "skills_more": """
filatelistyka numizmatyka astronomia geologia archeologia paleontologia
oceanografia meteorologia ornitologia entomologia zoologia botanika
kartografia astronautyka kosmonautyka robotyka mechanika elektronika
arytmetyka geometria statystyka kaligrafia słowotwórstwo frazeologia
składnia słownictwo wymowa rymowanie bajkopisarstwo pisarstwo malarstwo
rzeźbiarstwo architektura fotografia kinematografia animacja scenografia
choreografia kostiumografia charakteryzacja reżyseria aktorstwo lalkarstwo
ekwilibrystyka żonglerka brzuchomówstwo siedmiobój dziesięciobój pięciobój
trójbój dwubój czwórbój trójskok tyczka oszczep półmaraton ultramaraton
triathlon ujeżdżenie woltyżerka curling wyścig peleton tandem monocykl
przeprowadzenie przemieszczanie przepakowywanie przytrzymywanie
przegrupowanie przetłumaczenie przyozdabianie przypatrywanie
przekrzykiwanie koziołkowanie wdrapywanie przeliterowanie odnajdywanie
wynajdywanie zaszyfrowywanie przechowywanie przesiadywanie przyspieszanie
współodczuwanie współistnienie współtworzenie wielojęzyczność
dwujęzyczność jednomyślność samodyscyplina samokontrola samoocena
prostolinijność powściągliwość bezpośredniość umiarkowanie
przyjacielskość dobroczynność przewodnictwo
""",
 "sweets_more": """
karpatka wuzetka miodownik sękacz kołacz strucla oscypek bryndza twarożek
pianka karmel marcepan chałwa nugat
chusteczka bluzeczka koszuleczka wstążeczka listeczek gwiazdeczka
serduszko filiżaneczka szklaneczka buteleczka torebeczka
marcheweczka truskaweczka wiewióreczka biedroneczka
skarpeteczka
baldachim podnóżek ciżemka niekapek
""",
 "household_more": """
obrotomierz dalmierz wskaźnik termostat anemometr sejsmograf noktowizor
defibrylator inhalator nebulizator termofor rozpylacz spryskiwacz zraszacz
dmuchawa blender maszynka ekspres opiekacz gofrownica frytkownica
sterylizator podgrzewacz karafka wykałaczka podstawka podkładka zastawa
otwieracz obieraczka trzepaczka stolnica pojemniczek
""", "language_games": """
samouczek samogłoska spółgłoska dwuznak zmiękczenie przedrostek przyrostek
końcówka rdzeń synonim antonim homonim zdrobnienie zgrubienie abecadło
elementarz czytanka szarada anagram palindrom kalambur labirynt tangram
loteryjka powtórka skojarzenie wizualizacja mnemotechnika roztargnienie
zapominalstwo nieśmiałość przenikliwość błyskotliwość dowcipność
dobrotliwość przebojowość uczuciowość przytulność rodzinność świąteczność
błogość bliskoznaczność bioróżnorodność nieporozumienie międzylądowanie
sfotografowanie zaprogramowanie zaprojektowanie zaprezentowanie
wielokolorowość różnokolorowość pięciominutówka niezadowolenie
nieprzyjemność niezrozumienie zabezpieczenie oprogramowanie
dwutysiąclecie globtroterstwo podróżnictwo podsumowanie podświetlenie
podniebienie rozgrywka rozrywka rozmowa rozmówczyni przeciwwaga
przedsionek przedramię przedmieście krzyżówkowiczka krzyżówkowicz
łamigłówkowicz książkoholiczka książkoholik czekoladoholik truskawkobranie
 jagodobranie
motorowerzystka motorowerzysta nasłonecznienie bajkoterapeutka
cyberzwierzątko miniprzedszkole muzykoterapeuta termowentylator nawilżacz
oczyszczacz osuszacz odświeżacz elektromechanik audioprzewodnik
społecznikostwo człowieczeństwo pamiętnikarstwo kulturoznawstwo
telekomunikacja nanotechnologia biotechnologia obozowicz obozowiczka
kolonistka kolonista
""",
 "soups_trips": """
kalafiorowa jarzynowa brokułowa szczawiowa koperkowa zalewajka grzybowa
fasolowa cebulowa dyniowa kartoflanka jabłecznik
trójpłatowiec jednopłatowiec terenówka osobówka przyczepka spacerowicz
spacerowiczka wczasowicz wczasowiczka urlopowicz plażowicz plażowiczka
kąpielisko parawan materac dmuchaniec brodzik sauna nawigator
nawigatorka solista solistka
""",
 "crafts_kids": """
pomysłodawczyni pomysłodawca karykaturzystka karykaturzysta przyśpiewywanie
funkcjonalność trójwymiarowość współtwórczyni założycielka
wykonawczyni wielbicielka wielbiciel miłośniczka miłośnik entuzjastka
entuzjasta pasjonatka pasjonat obserwatorka obserwator organizatorka
organizator koordynatorka medalistka medalista inicjatorka dekoratorka
dekorator portrecistka portrecista pejzażystka pejzażysta akwarelistka
akwarelista witrażystka witrażysta ceramiczka ceramik hafciarka koronczarka
tkaczka prządka szwaczka modystka kapelusznik kapeluszniczka jubilerka
bursztyniarz ceramika koronkarstwo hafciarstwo tkactwo wikliniarstwo
wikliniarz snycerstwo snycerz witrażownictwo
rozpogodzenie zachmurzenie ochłodzenie ocieplenie przejaśnienie odśnieżanie
pokrewieństwo braterstwo rodzicielstwo dzieciństwo towarzystwo partnerstwo
rycerstwo księstwo bohaterstwo posłuszeństwo lenistwo łakomstwo
psikus figiel żarcik kawał psota psotnik psotnica łobuziak urwis gagatek
rozrabiaka ancymonek smyk berbeć szkrab brzdąc pędrak dzieciak dzieciątko
panienka młodzieniec nastolatek nastolatka młodzież staruszek staruszka
seniorka senior kolorystyka symetryczność sześciokrotność siedmiokrotność
czterokrotność pięciokrotność rozpromienienie rozświergotanie weekendowiczka
wielbłądziątko hipopotamiątko żyrafiątko kangurzątko szczeniaczek
mechatroniczka logopedka stomatolożka wizażystka cymbergaj zośka
hulajnogista rolkarstwo łyżworolkarz łyżworolkarka deskorolkarka zaczytanie
rozśpiewanie rozbrykanie rozhasanie bajkopisarka
""",
}
