<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Text</name>
    <message>
        <source>Imported %1 into %2: new %3, replaced %4, kept as they were %5, the same already %6</source>
        <translation>Importato %1 in %2: nuovi %3, sostituiti %4, lasciati com&apos;erano %5, già uguali %6</translation>
    </message>
    <message>
        <source>Not imported (they would land outside the data folder):</source>
        <translation>Non importati (finirebbero fuori dalla cartella dei dati):</translation>
    </message>
    <message>
        <source>These files differ from the archive&apos;s:
%1Replace them with the archive&apos;s?</source>
        <translation>Questi file sono diversi da quelli dell&apos;archivio:
%1Sostituirli con quelli dell&apos;archivio?</translation>
    </message>
</context>
<context>
    <name>corvid::Text</name>
    <message>
        <source>parameter</source>
        <translation>parametro</translation>
    </message>
    <message>
        <source>%1 takes %2: %3</source>
        <translation>%1 accetta %2: %3</translation>
    </message>
    <message>
        <source>a level from 0 to 1023</source>
        <translation>un livello da 0 a 1023</translation>
    </message>
    <message>
        <source>a step from 0 to %1</source>
        <translation>un passo da 0 a %1</translation>
    </message>
    <message>
        <source>a pitch from -12 to +12</source>
        <translation>un&apos;intonazione da -12 a +12</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>acceso o spento</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Dry</source>
        <translation>Dry</translation>
    </message>
    <message>
        <source>Sub Mix</source>
        <translation>Mix sub</translation>
    </message>
    <message>
        <source>-1 Oct</source>
        <translation>-1 Ott</translation>
    </message>
    <message>
        <source>-2 Oct</source>
        <translation>-2 Ott</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Low Pass</source>
        <translation>Passa-basso</translation>
    </message>
    <message>
        <source>High Pass</source>
        <translation>Passa-alto</translation>
    </message>
    <message>
        <source>1st Harmonic</source>
        <translation>1ª armonica</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Livello d&apos;ingresso</translation>
    </message>
    <message>
        <source>1st Harmonic Pitch</source>
        <translation>Intonazione 1ª armonica</translation>
    </message>
    <message>
        <source>Wave Clip</source>
        <translation>Clip onda</translation>
    </message>
    <message>
        <source>Dominant Note Cut</source>
        <translation>Taglio nota dominante</translation>
    </message>
    <message>
        <source>High Notes Cut</source>
        <translation>Taglio note acute</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Non inviato: %1</translation>
    </message>
    <message>
        <source>Platform: the system&apos;s own look</source>
        <translation>Piattaforma: l&apos;aspetto del sistema</translation>
    </message>
    <message>
        <source>Night: dark grey with teal</source>
        <translation>Notte: grigio scuro e verde petrolio</translation>
    </message>
    <message>
        <source>High contrast: black, white and yellow</source>
        <translation>Alto contrasto: nero, bianco e giallo</translation>
    </message>
    <message>
        <source>Workbench: warm paper and copper</source>
        <translation>Banco di lavoro: carta calda e rame</translation>
    </message>
    <message>
        <source>Stage: deep blue with sharp edges</source>
        <translation>Palco: blu profondo e bordi netti</translation>
    </message>
    <message>
        <source>Amplifier: black tolex and brass</source>
        <translation>Amplificatore: tolex nero e ottone</translation>
    </message>
    <message>
        <source>Enclosure: olive steel and orange LEDs</source>
        <translation>Chassis: acciaio oliva e LED arancioni</translation>
    </message>
    <message>
        <source>Terminal: amber on black</source>
        <translation>Terminale: ambra su nero</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>Errore nel caricare il file: %1</translation>
    </message>
    <message>
        <source>line</source>
        <translation>riga</translation>
    </message>
    <message>
        <source>La&amp;yout</source>
        <translation>D&amp;isposizione</translation>
    </message>
    <message>
        <source>&amp;Studio</source>
        <translation>&amp;Studio</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classica</translation>
    </message>
    <message>
        <source>L&amp;anguage</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Soun&amp;d</source>
        <translation>&amp;Suono</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>Conf&amp;ronta</translation>
    </message>
    <message>
        <source>Histor&amp;y</source>
        <translation>Crono&amp;logia</translation>
    </message>
    <message>
        <source>Tuning Fi&amp;lters</source>
        <translation>&amp;Filtri per accordatura</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Console</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vista</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Preset</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pedale</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Nessun dispositivo trovato</translation>
    </message>
    <message>
        <source>Co&amp;nnect</source>
        <translation>C&amp;ollega</translation>
    </message>
    <message>
        <source>Opens or closes the pedal&apos;s port</source>
        <translation>Apre o chiude la porta del pedale</translation>
    </message>
    <message>
        <source>Algorit&amp;hm</source>
        <translation>Al&amp;goritmo</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>U&amp;pload</source>
        <translation>C&amp;arica</translation>
    </message>
    <message>
        <source>Uploads the chosen algorithm to the pedal</source>
        <translation>Carica nel pedale l&apos;algoritmo scelto</translation>
    </message>
    <message>
        <source>&amp;Read from pedal</source>
        <translation>Leggi &amp;dal pedale</translation>
    </message>
    <message>
        <source>Reads the pedal&apos;s values, assignments and tuning</source>
        <translation>Legge valori, assegnazioni e accordatura del pedale</translation>
    </message>
    <message>
        <source>St&amp;ore in pedal</source>
        <translation>Salva nel &amp;pedale</translation>
    </message>
    <message>
        <source>Stores the values in the pedal, kept through a power cycle</source>
        <translation>Memorizza i valori nel pedale, conservati allo spegnimento</translation>
    </message>
    <message>
        <source>&amp;Assign…</source>
        <translation>Ass&amp;egna…</translation>
    </message>
    <message>
        <source>Puts the chosen parameters on the controls</source>
        <translation>Assegna ai controlli i parametri scelti</translation>
    </message>
    <message>
        <source>Set foots&amp;witch mode</source>
        <translation>Modo footswitc&amp;h</translation>
    </message>
    <message>
        <source>Sends the short and long press choices</source>
        <translation>Invia le scelte per la pressione breve e lunga</translation>
    </message>
    <message>
        <source>Set tunin&amp;g</source>
        <translation>Accordat&amp;ura</translation>
    </message>
    <message>
        <source>Sends the chosen tuning</source>
        <translation>Invia l&apos;accordatura scelta</translation>
    </message>
    <message>
        <source>Pedal:</source>
        <translation>Pedale:</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non collegato</translation>
    </message>
    <message>
        <source>Upgrade mode</source>
        <translation>Modalità aggiornamento</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lettura…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Collegato</translation>
    </message>
    <message>
        <source>Serial %1</source>
        <translation>N. di serie %1</translation>
    </message>
    <message>
        <source>The algorithm Upload sends</source>
        <translation>L&apos;algoritmo che Carica invia</translation>
    </message>
    <message>
        <source>The algorithm Upload sends; the pedal reported version %1</source>
        <translation>L&apos;algoritmo che Carica invia; il pedale ha indicato la versione %1</translation>
    </message>
    <message>
        <source>Disco&amp;nnect</source>
        <translation>Sc&amp;ollega</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>No pedal found</source>
        <translation>Nessun pedale trovato</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>F&amp;ile</translation>
    </message>
    <message>
        <source>&amp;Load Preset</source>
        <translation>Carica &amp;preset</translation>
    </message>
    <message>
        <source>&amp;Save Preset</source>
        <translation>Sa&amp;lva preset</translation>
    </message>
    <message>
        <source>&amp;Recent Presets</source>
        <translation>Preset &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Back Up Pedal…</source>
        <translation>Backup &amp;del pedale…</translation>
    </message>
    <message>
        <source>R&amp;estore Pedal…</source>
        <translation>R&amp;ipristina pedale…</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>Cron&amp;ologia…</translation>
    </message>
    <message>
        <source>Co&amp;mpare…</source>
        <translation>Con&amp;fronta…</translation>
    </message>
    <message>
        <source>Load &amp;IR</source>
        <translation>C&amp;arica IR</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Connection</source>
        <translation>&amp;Connessione</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>C&amp;ollega</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Scollega</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Imposta&amp;zioni</translation>
    </message>
    <message>
        <source>&amp;Look</source>
        <translation>&amp;Aspetto</translation>
    </message>
    <message>
        <source>&amp;MIDI</source>
        <translation>&amp;MIDI</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Canale</translation>
    </message>
    <message>
        <source>&amp;Enable All Parameters</source>
        <translation>Abilita &amp;tutti i parametri</translation>
    </message>
    <message>
        <source>&amp;Upload Tuning Data</source>
        <translation>Carica &amp;dati accordatura</translation>
    </message>
    <message>
        <source>&amp;Note Cut</source>
        <translation>Taglio &amp;note</translation>
    </message>
    <message>
        <source>&amp;Tuning Filters</source>
        <translation>&amp;Filtri accordatura</translation>
    </message>
    <message>
        <source>Firmware &amp;Upgrade</source>
        <translation>Aggiornamento firm&amp;ware</translation>
    </message>
    <message>
        <source>Upgrade &amp;Mode</source>
        <translation>&amp;Modalità aggiornamento</translation>
    </message>
    <message>
        <source>&amp;Start Firmware Upgrade</source>
        <translation>Avvia &amp;aggiornamento firmware</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>I&amp;nfo</translation>
    </message>
    <message>
        <source>User &amp;Guide</source>
        <translation>&amp;Guida utente</translation>
    </message>
    <message>
        <source>&amp;Quick Start</source>
        <translation>&amp;Avvio rapido</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>&amp;Supporto</translation>
    </message>
    <message>
        <source>Show &amp;Update Message</source>
        <translation>&amp;Mostra avviso di aggiornamento</translation>
    </message>
    <message>
        <source>Connection &amp;Doctor…</source>
        <translation>&amp;Diagnosi connessione…</translation>
    </message>
    <message>
        <source>Save Diagnostic &amp;Report…</source>
        <translation>Salva &amp;rapporto diagnostico…</translation>
    </message>
    <message>
        <source>Error loading file %1: %2</source>
        <translation>Errore nel caricare il file %1: %2</translation>
    </message>
    <message>
        <source>Preset Librar&amp;y…</source>
        <translation>Li&amp;breria preset…</translation>
    </message>
    <message>
        <source>Export &amp;Gig Sheet…</source>
        <translation>Esporta &amp;scaletta…</translation>
    </message>
    <message>
        <source>Controls and Footswitch</source>
        <translation>Controlli e footswitch</translation>
    </message>
    <message>
        <source>What Controls I to IV and the remote footswitch change, and what a short and a long press of the footswitch do; Assign and Set Footswitch Mode send them</source>
        <translation>Cosa cambiano i controlli da I a IV e il footswitch remoto, e cosa fanno la pressione breve e lunga del footswitch; Assegna e Modalità footswitch li inviano</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Change Preset</source>
        <translation>Cambia preset</translation>
    </message>
    <message>
        <source>Footswitch Short Press:</source>
        <translation>Pressione breve del footswitch:</translation>
    </message>
    <message>
        <source>Footswitch Long Press:</source>
        <translation>Pressione lunga del footswitch:</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>Voci</translation>
    </message>
    <message>
        <source>The dry signal and the octave voices&apos; levels</source>
        <translation>Il segnale dry e i livelli delle voci d&apos;ottava</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>The filters and the tracking range</source>
        <translation>I filtri e la gamma di tracking</translation>
    </message>
    <message>
        <source>Harmonic</source>
        <translation>Armonica</translation>
    </message>
    <message>
        <source>The first harmonic&apos;s level and pitch</source>
        <translation>Livello e intonazione della prima armonica</translation>
    </message>
    <message>
        <source>The wave voice, its clipping and the split</source>
        <translation>La voce d&apos;onda, la sua saturazione e lo split</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>The level into the octave effect; the dry signal keeps its own</source>
        <translation>Il livello in ingresso all&apos;effetto d&apos;ottava; il segnale dry mantiene il suo</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Accordatura</translation>
    </message>
    <message>
        <source>Chooses the notes the pedal cuts</source>
        <translation>Sceglie le note che il pedale taglia</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Tracking</translation>
    </message>
    <message>
        <source>The guitar&apos;s tuning and the notes the tracking leaves out</source>
        <translation>L&apos;accordatura della chitarra e le note che il tracking esclude</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>modificato</translation>
    </message>
    <message>
        <source>The values differ from the preset&apos;s file</source>
        <translation>I valori differiscono dal file del preset</translation>
    </message>
    <message>
        <source>Sa&amp;ve Changes to Preset</source>
        <translation>Sal&amp;va modifiche nel preset</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Writes the values to the preset&apos;s file</source>
        <translation>Scrive i valori nel file del preset</translation>
    </message>
    <message>
        <source>Save Preset in Library &amp;As…</source>
        <translation>Salva preset nella libreria &amp;come…</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Salva come…</translation>
    </message>
    <message>
        <source>Puts the values into the library under a name</source>
        <translation>Mette i valori nella libreria con un nome</translation>
    </message>
    <message>
        <source>Rever&amp;t Preset</source>
        <translation>Ripris&amp;tina preset</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Loads the preset&apos;s file again (one undo step)</source>
        <translation>Ricarica il file del preset (un passo di annullamento)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvato %1</translation>
    </message>
    <message>
        <source>Name of the preset:</source>
        <translation>Nome del preset:</translation>
    </message>
    <message>
        <source>The Preset folder itself</source>
        <translation>La cartella Preset stessa</translation>
    </message>
    <message>
        <source>Save %1 into the bank:</source>
        <translation>Salva %1 nel banco:</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Salvato come %1</translation>
    </message>
    <message>
        <source>Reverted to %1</source>
        <translation>Ripristinato %1</translation>
    </message>
    <message>
        <source>Preset Library</source>
        <translation>Libreria preset</translation>
    </message>
    <message>
        <source>Search name, bank or tag</source>
        <translation>Cerca nome, banco o tag</translation>
    </message>
    <message>
        <source>Search presets</source>
        <translation>Cerca preset</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Per nome</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Più recenti prima</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Audition</source>
        <translation>Ascolto</translation>
    </message>
    <message>
        <source>The arrow keys load the next or previous preset at once</source>
        <translation>I tasti freccia caricano subito il preset successivo o precedente</translation>
    </message>
    <message>
        <source>Enter or a double click loads the preset</source>
        <translation>Invio o un doppio clic carica il preset</translation>
    </message>
    <message>
        <source>The chosen preset&apos;s values</source>
        <translation>I valori del preset scelto</translation>
    </message>
    <message>
        <source>Choose a preset to see its values here, beside the editor&apos;s.</source>
        <translation>Scegli un preset per vederne qui i valori, accanto a quelli dell&apos;editor.</translation>
    </message>
    <message>
        <source>No presets yet. File → Save Preset keeps the pedal&apos;s values here; each folder inside the Preset folder is a bank.</source>
        <translation>Ancora nessun preset. File → Salva preset conserva qui i valori del pedale; ogni cartella dentro la cartella Preset è un banco.</translation>
    </message>
    <message>
        <source>No preset matches.</source>
        <translation>Nessun preset corrisponde.</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>C&amp;arica</translation>
    </message>
    <message>
        <source>&amp;Add to Setlist</source>
        <translation>Aggiungi alla &amp;scaletta</translation>
    </message>
    <message>
        <source>&amp;New Setlist…</source>
        <translation>&amp;Nuova scaletta…</translation>
    </message>
    <message>
        <source>Take the &amp;Star Away</source>
        <translation>&amp;Togli dai preferiti</translation>
    </message>
    <message>
        <source>&amp;Star</source>
        <translation>Aggiungi ai &amp;preferiti</translation>
    </message>
    <message>
        <source>&amp;Tags…</source>
        <translation>Ta&amp;g…</translation>
    </message>
    <message>
        <source>Tags of %1, separated by commas:</source>
        <translation>Tag di %1, separati da virgole:</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Rinomina…</translation>
    </message>
    <message>
        <source>New name of %1:</source>
        <translation>Nuovo nome di %1:</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;uplica</translation>
    </message>
    <message>
        <source>&amp;Move to Bank…</source>
        <translation>Sposta &amp;nel banco…</translation>
    </message>
    <message>
        <source>Move %1 to the bank (empty: the Preset folder itself):</source>
        <translation>Sposta %1 nel banco (vuoto: la cartella Preset stessa):</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>Spostare %1 nel cestino?</translation>
    </message>
    <message>
        <source>&amp;New Bank…</source>
        <translation>Nuovo &amp;banco…</translation>
    </message>
    <message>
        <source>Name of the new bank:</source>
        <translation>Nome del nuovo banco:</translation>
    </message>
    <message>
        <source>&amp;Import Preset…</source>
        <translation>&amp;Importa preset…</translation>
    </message>
    <message>
        <source>Import &amp;Folder…</source>
        <translation>Importa &amp;cartella…</translation>
    </message>
    <message>
        <source>&amp;Export Bank…</source>
        <translation>Esp&amp;orta banco…</translation>
    </message>
    <message>
        <source>Firmware upgrade failed: %1: %2</source>
        <translation>Aggiornamento del firmware fallito: %1: %2</translation>
    </message>
    <message>
        <source>The pedal did not answer within %1 s of its restart. If it waits in its bootloader, start the upgrade again; if not, unplug it, plug it in again and press Request.</source>
        <translation>Il pedale non ha risposto entro %1 s dal riavvio. Se attende nel bootloader, riavvia l&apos;aggiornamento; altrimenti scollegalo, ricollegalo e premi Request.</translation>
    </message>
    <message>
        <source>The pedal restarted with firmware %1, not %2</source>
        <translation>Il pedale si è riavviato con il firmware %1, non %2</translation>
    </message>
    <message>
        <source>Firmware %1 is running</source>
        <translation>Il firmware %1 è in funzione</translation>
    </message>
    <message>
        <source>Firmware upgrade failed: block %1 at 0x%2 reads back different from the image</source>
        <translation>Aggiornamento del firmware fallito: il blocco %1 a 0x%2 si rilegge diverso dall&apos;immagine</translation>
    </message>
    <message>
        <source>This bootloader belongs to another device (ID 0x%1); nothing was erased</source>
        <translation>Questo bootloader appartiene a un altro dispositivo (ID 0x%1); non è stato cancellato nulla</translation>
    </message>
    <message>
        <source>Nothing was read from this pedal since the editor started, so its settings cannot be kept in the history before the upgrade. Upgrade anyway?</source>
        <translation>Da quando l&apos;editor è partito non è stato letto nulla da questo pedale, quindi le sue impostazioni non possono essere conservate nella cronologia prima dell&apos;aggiornamento. Aggiornare comunque?</translation>
    </message>
    <message>
        <source>The flash refused the first block although it was erased: it is write-protected. The editor cannot lift the protection; the pedal&apos;s maker can.</source>
        <translation>La flash ha rifiutato il primo blocco benché cancellato: è protetta da scrittura. L&apos;editor non può togliere la protezione; il produttore del pedale sì.</translation>
    </message>
    <message>
        <source>The upgrade did not finish. The pedal waits in its bootloader; start the upgrade again — the bootloader cannot be erased, so this always works.</source>
        <translation>L&apos;aggiornamento non è terminato. Il pedale attende nel suo bootloader; riavvia l&apos;aggiornamento: il bootloader non si può cancellare, quindi funziona sempre.</translation>
    </message>
    <message>
        <source>The pedal answers only as its bootloader: an upgrade did not finish. Start the upgrade again — the bootloader cannot be erased, so this always works.</source>
        <translation>Il pedale risponde solo come bootloader: un aggiornamento non è terminato. Riavvia l&apos;aggiornamento: il bootloader non si può cancellare, quindi funziona sempre.</translation>
    </message>
    <message>
        <source>Firmware Upgrade Complete, device will now restart</source>
        <translation>Aggiornamento del firmware completato, il pedale ora si riavvia</translation>
    </message>
    <message>
        <source>%1 found, click Connect</source>
        <translation>%1 trovato, fai clic su Collega</translation>
    </message>
    <message>
        <source>This parameter is currently assigned and cannot be controlled from here</source>
        <translation>Questo parametro è assegnato e non si può regolare da qui</translation>
    </message>
    <message>
        <source>These parameters are currently assigned and cannot be controlled from here: </source>
        <translation>Questi parametri sono assegnati e non si possono regolare da qui: </translation>
    </message>
    <message>
        <source>Make sure you have uploaded a tuning before setting this parameter</source>
        <translation>Carica prima un&apos;accordatura, poi imposta questo parametro</translation>
    </message>
    <message>
        <source>No tuning selected, Select a tuning before assigning this parameter</source>
        <translation>Nessuna accordatura scelta: scegli un&apos;accordatura prima di assegnare questo parametro</translation>
    </message>
    <message>
        <source>This tuning has not been implemented yet :( But feel free to get in touch to speed up!</source>
        <translation>Questa accordatura non è ancora disponibile :( Scrivici per accelerare!</translation>
    </message>
    <message>
        <source>Error saving file: %1</source>
        <translation>Errore nel salvare il file: %1</translation>
    </message>
    <message>
        <source>Nothing was read from the pedal in this connection, so nothing is recorded before it is changed</source>
        <translation>In questa connessione non è stato letto nulla dal pedale, quindi nulla viene registrato prima di modificarlo</translation>
    </message>
    <message>
        <source>File saved successfully: %1</source>
        <translation>File salvato: %1</translation>
    </message>
    <message>
        <source>No preset was loaded or saved.</source>
        <translation>Nessun preset è stato caricato o salvato.</translation>
    </message>
    <message>
        <source>File loaded successfully: %1</source>
        <translation>File caricato: %1</translation>
    </message>
    <message>
        <source>Load the preset %1?</source>
        <translation>Caricare il preset %1?</translation>
    </message>
    <message>
        <source>%1 changed since it was loaded. Replace it with the editor&apos;s values?</source>
        <translation>%1 è cambiato da quando è stato caricato. Sostituirlo con i valori dell&apos;editor?</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Firmware image</source>
        <translation>Immagine del firmware</translation>
    </message>
    <message>
        <source>Choose the firmware</source>
        <translation>Scegli il firmware</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Blocks written</source>
        <translation>Blocchi scritti</translation>
    </message>
    <message>
        <source>Bootloader path</source>
        <translation>Percorso del bootloader</translation>
    </message>
    <message>
        <source>How the upgrade talks to the bootloader</source>
        <translation>Come l&apos;aggiornamento parla con il bootloader</translation>
    </message>
    <message>
        <source>block %v of %m</source>
        <translation>blocco %v di %m</translation>
    </message>
    <message>
        <source>checked %v of %m</source>
        <translation>verificati %v di %m</translation>
    </message>
    <message>
        <source>Blocks checked</source>
        <translation>Blocchi verificati</translation>
    </message>
    <message>
        <source>Gig View</source>
        <translation>Vista live</translation>
    </message>
    <message>
        <source>Space, Right, Down or Page Down loads the next preset; Left, Up or Page Up the previous</source>
        <translation>Spazio, Destra, Giù o Pagina giù carica il preset successivo; Sinistra, Su o Pagina su il precedente</translation>
    </message>
    <message>
        <source>Space, → or Page Down: next preset    ← or Page Up: previous    Escape: close</source>
        <translation>Spazio, → o Pagina giù: preset successivo    ← o Pagina su: precedente    Esc: chiudi</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (mancante)</translation>
    </message>
    <message>
        <source>Gig View – %1</source>
        <translation>Vista live – %1</translation>
    </message>
    <message>
        <source>This setlist is empty.</source>
        <translation>Questa scaletta è vuota.</translation>
    </message>
    <message>
        <source>Next: %1  ▶</source>
        <translation>Successivo: %1  ▶</translation>
    </message>
    <message>
        <source>Last preset of the set</source>
        <translation>Ultimo preset della scaletta</translation>
    </message>
    <message>
        <source>First preset of the set</source>
        <translation>Primo preset della scaletta</translation>
    </message>
    <message>
        <source>◀  Previous: %1</source>
        <translation>◀  Precedente: %1</translation>
    </message>
    <message>
        <source>Setlist</source>
        <translation>Scaletta</translation>
    </message>
    <message>
        <source>No setlists yet</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>New…</source>
        <translation>Nuova…</translation>
    </message>
    <message>
        <source>New Setlist</source>
        <translation>Nuova scaletta</translation>
    </message>
    <message>
        <source>Make an empty setlist</source>
        <translation>Crea una scaletta vuota</translation>
    </message>
    <message>
        <source>The setlist on stage: Space or Page Down loads the next preset</source>
        <translation>La scaletta sul palco: Spazio o Pagina giù carica il preset successivo</translation>
    </message>
    <message>
        <source>The setlist&apos;s presets in order</source>
        <translation>I preset della scaletta in ordine</translation>
    </message>
    <message>
        <source>Drag presets here from the list above, or drag to reorder; Delete takes one out</source>
        <translation>Trascina qui i preset dall&apos;elenco sopra, o trascinali per riordinarli; Canc ne toglie uno</translation>
    </message>
    <message>
        <source>Name of the new setlist:</source>
        <translation>Nome della nuova scaletta:</translation>
    </message>
    <message>
        <source>&amp;Take Out of the Setlist</source>
        <translation>&amp;Togli dalla scaletta</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Values side by side</source>
        <translation>Valori affiancati</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Nessun file scelto</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Scegli file…</translation>
    </message>
    <message>
        <source>Load Pedal into Editor</source>
        <translation>Carica il pedale nell&apos;editor</translation>
    </message>
    <message>
        <source>Load File into Editor</source>
        <translation>Carica il file nell&apos;editor</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Nothing to compare with yet: Request reads the pedal, Choose File… adds a preset or backup.</source>
        <translation>Ancora niente da confrontare: Request legge il pedale, Scegli file… aggiunge un preset o un backup.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Kept states of the pedal</source>
        <translation>Stati del pedale conservati</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Ora (UTC)</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima di</translation>
    </message>
    <message>
        <source>Changed since the one before</source>
        <translation>Modificato rispetto al precedente</translation>
    </message>
    <message>
        <source>(the first kept)</source>
        <translation>(il primo conservato)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niente</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Conservati in %1</translation>
    </message>
    <message>
        <source>Nothing kept yet: the pedal&apos;s state is kept here before each change that overwrites it</source>
        <translation>Ancora niente di conservato: lo stato del pedale viene conservato qui prima di ogni modifica che lo sovrascrive</translation>
    </message>
    <message>
        <source>No Tuning Selected</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Standard EADGBE</source>
        <translation>Standard EADGBE</translation>
    </message>
    <message>
        <source>Drop D (DADGBE)</source>
        <translation>Drop D (DADGBE)</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>warn</source>
        <translation>avviso</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>Connection Doctor</source>
        <translation>Diagnosi connessione</translation>
    </message>
    <message>
        <source>Checks of the connection</source>
        <translation>Verifiche della connessione</translation>
    </message>
    <message>
        <source>&amp;Run Again</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copies the findings, for a message to support</source>
        <translation>Copia i risultati, per un messaggio all&apos;assistenza</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Cause and fix</source>
        <translation>Causa e rimedio</translation>
    </message>
    <message>
        <source>Fix: %1</source>
        <translation>Rimedio: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 checks failed: the fix is beside each.</source>
        <translation>
            <numerusform>%n verifica su %1 non è riuscita: il rimedio è accanto.</numerusform>
            <numerusform>%n verifiche su %1 non sono riuscite: il rimedio è accanto a ciascuna.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every check passed or warned (%n warnings).</source>
        <translation>
            <numerusform>Ogni verifica è riuscita o ha avvisato (%n avviso).</numerusform>
            <numerusform>Ogni verifica è riuscita o ha avvisato (%n avvisi).</numerusform>
        </translation>
    </message>
    <message>
        <source>Every check passed.</source>
        <translation>Ogni verifica è riuscita.</translation>
    </message>
    <message>
        <source>Note Cut</source>
        <translation>Taglio note</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Reading the notes back from the pedal is not available</source>
        <translation>Rileggere le note dal pedale non è possibile</translation>
    </message>
    <message>
        <source>Tuning Filters</source>
        <translation>Filtri accordatura</translation>
    </message>
    <message>
        <source>Gain of the note filters against frequency</source>
        <translation>Guadagno dei filtri di nota in funzione della frequenza</translation>
    </message>
    <message>
        <source>&amp;Filters:</source>
        <translation>&amp;Filtri:</translation>
    </message>
    <message>
        <source>&amp;Tuning:</source>
        <translation>&amp;Accordatura:</translation>
    </message>
    <message>
        <source>%1 string</source>
        <translation>corda %1</translation>
    </message>
    <message>
        <source>No tuning selected: no strings to mark</source>
        <translation>Nessuna accordatura scelta: nessuna corda da segnare</translation>
    </message>
    <message>
        <source>Deepest cut at each open string:</source>
        <translation>Taglio più profondo su ogni corda a vuoto:</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequenza (Hz)</translation>
    </message>
    <message>
        <source>Gain (dB)</source>
        <translation>Guadagno (dB)</translation>
    </message>
    <message>
        <source>Set on the pedal itself; shown here as last read.</source>
        <translation>Si regola sul pedale stesso; qui appare come letto l&apos;ultima volta.</translation>
    </message>
    <message>
        <source>Presets and backups (*.txt *.json)</source>
        <translation>Preset e backup (*.txt *.json)</translation>
    </message>
    <message>
        <source>Setlist: %1</source>
        <translation>Scaletta: %1</translation>
    </message>
    <message>
        <source>Bank: %1</source>
        <translation>Banco: %1</translation>
    </message>
    <message>
        <source>No setlists and no presets yet: a gig sheet needs one of them.</source>
        <translation>Ancora nessuna scaletta e nessun preset: un foglio per il concerto ne richiede uno.</translation>
    </message>
    <message>
        <source>Print the gig sheet of:</source>
        <translation>Stampa il foglio per il concerto di:</translation>
    </message>
    <message>
        <source>Export Gig Sheet</source>
        <translation>Esporta scaletta</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 pedals are connected. Which one shall the editor open?</source>
        <translation>Sono collegati %1 pedali. Quale deve aprire l&apos;editor?</translation>
    </message>
    <message>
        <source>%1 pedals found: Connection → Connect opens the last one found</source>
        <translation>%1 pedali trovati: Connessione → Collega apre l&apos;ultimo trovato</translation>
    </message>
    <message>
        <source>Upgrade path: %1</source>
        <translation>Via di aggiornamento: %1</translation>
    </message>
    <message>
        <source>Raw value: 0x%1</source>
        <translation>Valore grezzo: 0x%1</translation>
    </message>
    <message>
        <source>None loaded</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <translation>Risorsa %1 non trovata</translation>
    </message>
    <message>
        <source>Error loading resource: %1</source>
        <translation>Errore nel caricare la risorsa: %1</translation>
    </message>
    <message>
        <source>Upload the selected algorithm?</source>
        <translation>Caricare l&apos;algoritmo scelto?</translation>
    </message>
    <message>
        <source>Not a valid hexadecimal message: %1</source>
        <translation>Non è un messaggio esadecimale valido: %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Not a valid WAV file: %1</source>
        <translation>Non è un file WAV valido: %1</translation>
    </message>
    <message>
        <source>Too few samples: the file has %1, %2 takes %3</source>
        <translation>Troppo pochi campioni: il file ne ha %1, %2 ne richiede %3</translation>
    </message>
    <message>
        <source>Selected file data:<byte value="xd"/>
Name: %1<byte value="xd"/>
Size: %2<byte value="xd"/>
Sample rate: %3<byte value="xd"/>
Bits per sample: %4</source>
        <translation>Dati del file scelto:<byte value="xd"/>
Nome: %1<byte value="xd"/>
Dimensione: %2<byte value="xd"/>
Frequenza di campionamento: %3<byte value="xd"/>
Bit per campione: %4</translation>
    </message>
    <message>
        <source>Connection to bootloader failed</source>
        <translation>Connessione al bootloader non riuscita</translation>
    </message>
    <message>
        <source>Connection to bootloader succeeded, ready for firmware upgrade</source>
        <translation>Connessione al bootloader riuscita, pronto per l&apos;aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Error loading parameter addresses: %1</source>
        <translation>Errore nel caricare gli indirizzi dei parametri: %1</translation>
    </message>
    <message>
        <source>Save Parameters to pedal?</source>
        <translation>Salvare i parametri nel pedale?</translation>
    </message>
    <message>
        <source>Upload Assignments?</source>
        <translation>Caricare le assegnazioni?</translation>
    </message>
    <message>
        <source>The backup was made with algorithm version %1; the pedal has %2. Restore anyway?</source>
        <translation>Il backup è stato fatto con l&apos;algoritmo versione %1; il pedale ha la %2. Ripristinare comunque?</translation>
    </message>
    <message>
        <source>The pedal differs from the backup after the restore:</source>
        <translation>Dopo il ripristino il pedale è diverso dal backup:</translation>
    </message>
    <message>
        <source>The pedal&apos;s history could not be written: %1</source>
        <translation>Non è stato possibile scrivere la cronologia del pedale: %1</translation>
    </message>
    <message>
        <source>Upload Tuning Data?</source>
        <translation>Caricare i dati di accordatura?</translation>
    </message>
    <message>
        <source>Set new tuning?</source>
        <translation>Impostare la nuova accordatura?</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Nessun aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Open the firmware upgrade now?</source>
        <translation>Aprire ora l&apos;aggiornamento del firmware?</translation>
    </message>
    <message>
        <source>No recent presets</source>
        <translation>Nessun preset recente</translation>
    </message>
    <message>
        <source>Back up the pedal&apos;s settings first?</source>
        <translation>Fare prima un backup delle impostazioni del pedale?</translation>
    </message>
    <message>
        <source>Pedal restored from: %1</source>
        <translation>Pedale ripristinato da: %1</translation>
    </message>
    <message>
        <source>Save Diagnostic Report</source>
        <translation>Salva rapporto diagnostico</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>Editor Version: </source>
        <translation>Versione dell&apos;editor: </translation>
    </message>
    <message>
        <source>Device Serial: </source>
        <translation>Numero di serie: </translation>
    </message>
    <message>
        <source>New version available:</source>
        <translation>Nuova versione disponibile:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>this text; COMMAND --help tells about one command</source>
        <translation>questo testo; COMMAND --help parla di un comando</translation>
    </message>
    <message>
        <source>the editor&apos;s version</source>
        <translation>la versione dell&apos;editor</translation>
    </message>
    <message>
        <source>list the serial port PATH as one more pedal (repeatable)</source>
        <translation>elenca la porta seriale PATH come un altro pedale (ripetibile)</translation>
    </message>
    <message>
        <source>use the built-in emulated pedal (in its bootloader); it starts afresh every run</source>
        <translation>usa il pedale emulato integrato (nel suo bootloader); riparte da zero a ogni esecuzione</translation>
    </message>
    <message>
        <source>print the result as JSON</source>
        <translation>stampa il risultato come JSON</translation>
    </message>
    <message>
        <source>print the debug console&apos;s lines on stderr</source>
        <translation>stampa su stderr le righe della console di debug</translation>
    </message>
    <message>
        <source>no progress bars</source>
        <translation>nessuna barra di avanzamento</translation>
    </message>
    <message>
        <source>speak en, it, de, fr, es or ja (default: LANG); --json is the same in all</source>
        <translation>parla en, it, de, fr, es o ja (predefinito: LANG); --json è uguale in tutte</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the pedal, a file or the site failed, 2 usage.</source>
        <translation>Codice di uscita: 0 fatto, 1 errore del pedale, di un file o del sito, 2 uso.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>questo testo</translation>
    </message>
    <message>
        <source>put a parameter on a control</source>
        <translation>metti un parametro su un controllo</translation>
    </message>
    <message>
        <source>Puts a parameter on a control and uploads the assignments. CONTROL is 1-4 (or I-IV)
or remote; PARAM a parameter that control offers, bypass or preset for the remote
footswitch, or none.</source>
        <translation>Mette un parametro su un controllo e carica le assegnazioni. CONTROL è 1-4 (o I-IV) o remote; PARAM un parametro che quel controllo offre, bypass o preset per il footswitch remoto, o none.</translation>
    </message>
    <message>
        <source>1-4, I-IV or remote</source>
        <translation>1-4, I-IV o remote</translation>
    </message>
    <message>
        <source>a parameter the control offers, or none (alone: what it offers)</source>
        <translation>un parametro che il controllo offre, o none (da solo: cosa offre)</translation>
    </message>
    <message>
        <source>everything the pedal holds, to a JSON file</source>
        <translation>tutto ciò che il pedale contiene, in un file JSON</translation>
    </message>
    <message>
        <source>Reads everything the editor can read from the pedal (versions, effect number,
footswitch mode, assignments, tuning, the fifteen values) into a JSON backup, written
atomically; the default name holds the pedal&apos;s serial number and the date.</source>
        <translation>Legge dal pedale tutto ciò che l&apos;editor può leggere (versioni, numero dell&apos;effetto, modalità footswitch, assegnazioni, accordatura, i quindici valori) in un backup JSON, scritto in modo atomico; il nome predefinito contiene il numero di serie del pedale e la data.</translation>
    </message>
    <message>
        <source>default: a new file in the Backups folder; a folder; - for output</source>
        <translation>predefinito: un nuovo file nella cartella Backups; una cartella; - per l&apos;output</translation>
    </message>
    <message>
        <source>a note filter&apos;s coefficient table (no pedal needed)</source>
        <translation>la tabella dei coefficienti di un filtro di nota (senza pedale)</translation>
    </message>
    <message>
        <source>Prints the peaking filter on NOTE (A1 to G#5) as the console&apos;s calculator does:
Q (default 11) and gain in dB (default -6; positive boosts).</source>
        <translation>Stampa il filtro peaking su NOTE (da A1 a G#5) come fa il calcolatore della console: Q (predefinito 11) e guadagno in dB (predefinito -6; positivo esalta).</translation>
    </message>
    <message>
        <source>A1 to G#5</source>
        <translation>da A1 a G#5</translation>
    </message>
    <message>
        <source>the filter&apos;s Q (default 11)</source>
        <translation>il Q del filtro (predefinito 11)</translation>
    </message>
    <message>
        <source>the gain in dB (default -6)</source>
        <translation>il guadagno in dB (predefinito -6)</translation>
    </message>
    <message>
        <source>the completion script for a shell</source>
        <translation>lo script di completamento per una shell</translation>
    </message>
    <message>
        <source>Prints the completion script for bash, zsh or fish, as the package installs it:
source &lt;(corvid-cli completion bash).</source>
        <translation>Stampa lo script di completamento per bash, zsh o fish, come lo installa il pacchetto: source &lt;(corvid-cli completion bash).</translation>
    </message>
    <message>
        <source>bash, zsh or fish</source>
        <translation>bash, zsh o fish</translation>
    </message>
    <message>
        <source>the parameters that differ between two states</source>
        <translation>i parametri che differiscono tra due stati</translation>
    </message>
    <message>
        <source>Compares the fifteen values of A and B, each pedal (read now) or a file: a preset, a
backup or a history entry. Prints each parameter that differs, raw and in the control&apos;s
terms. Exit status, as diff&apos;s: 0 the same, 1 they differ, 2 trouble (a side that cannot
be read, or a usage error).</source>
        <translation>Confronta i quindici valori di A e B, ciascuno pedal (letto ora) o un file: un preset, un backup o una voce della cronologia. Stampa ogni parametro che differisce, grezzo e nei termini del controllo. Codice di uscita, come quello di diff: 0 uguali, 1 diversi, 2 problema (un lato che non si può leggere, o un errore d&apos;uso).</translation>
    </message>
    <message>
        <source>pedal, or a preset, backup or history file</source>
        <translation>pedal, o un file di preset, backup o cronologia</translation>
    </message>
    <message>
        <source>why the pedal cannot be reached, and the fix</source>
        <translation>perché il pedale non risponde, e il rimedio</translation>
    </message>
    <message>
        <source>Checks the connection step by step and says for each check pass, warn or fail,
its cause and its fix: the USB bridges, the port and who may open it, the udev
rule, programs holding the port (ModemManager, brltty, a terminal), the bridge&apos;s
latency timer, and a Request over the line; on Windows the FTDI driver and its
version, the pedal&apos;s COM port and its latency timer. Exit 1 when a check fails.</source>
        <translation>Verifica la connessione passo per passo e per ogni verifica dice pass, warn o fail, la causa e il rimedio: i bridge USB, la porta e chi può aprirla, la regola udev, i programmi che tengono la porta (ModemManager, brltty, un terminale), il latency timer del bridge e una Request sulla linea; su Windows il driver FTDI e la sua versione, la porta COM del pedale e il suo latency timer. Esce con 1 quando una verifica fallisce.</translation>
    </message>
    <message>
        <source>read or erase a range of the pedal&apos;s EEPROM</source>
        <translation>leggi o cancella un intervallo dell&apos;EEPROM del pedale</translation>
    </message>
    <message>
        <source>read: reads addresses N to M (default 0 to 16383) and prints the console&apos;s labelled
lines, or writes the bytes to FILE. erase: erases N to M; since it cannot be undone
it asks first on a terminal, and elsewhere needs --yes (exit 2 without). N and M are
whole numbers from 0 to 65535, N not after M.</source>
        <translation>read: legge gli indirizzi da N a M (predefinito da 0 a 16383) e stampa le righe etichettate della console, o scrive i byte in FILE. erase: cancella da N a M; poiché non si può annullare, su un terminale chiede prima, e altrove richiede --yes (uscita 2 senza). N e M sono numeri interi da 0 a 65535, N non dopo M.</translation>
    </message>
    <message>
        <source>print or save addresses N to M</source>
        <translation>stampa o salva gli indirizzi da N a M</translation>
    </message>
    <message>
        <source>erase addresses N to M</source>
        <translation>cancella gli indirizzi da N a M</translation>
    </message>
    <message>
        <source>the first address (default 0)</source>
        <translation>il primo indirizzo (predefinito 0)</translation>
    </message>
    <message>
        <source>the last address (default 16383)</source>
        <translation>l&apos;ultimo indirizzo (predefinito 16383)</translation>
    </message>
    <message>
        <source>write the bytes to FILE (- for standard output)</source>
        <translation>scrivi i byte in FILE (- per lo standard output)</translation>
    </message>
    <message>
        <source>do not ask</source>
        <translation>non chiedere</translation>
    </message>
    <message>
        <source>upgrade the firmware through the bootloader</source>
        <translation>aggiorna il firmware tramite il bootloader</translation>
    </message>
    <message>
        <source>Upgrades the pedal&apos;s firmware: connects in upgrade mode (the pedal must be in its
bootloader), erases the flash, writes IMAGE (default: the built-in Firmware_5) in
256-byte blocks, the version record (the version is the last digit of the image&apos;s
name, or --firmware-version) and starts it. IMAGE is raw (.bin) or Intel HEX (.hex);
one that is not a program for the pedal&apos;s chip, or a bootloader of another chip, is
refused before anything is erased. Every step must be acknowledged; the first that is
not ends the run (exit 1). When the port takes 8E1 and the bootloader answers Get, each
step&apos;s bytes go in one write (the fast path) and every block is read back before the
start (--no-verify skips it); else 8N1 with a pause after every byte, as --paced asks,
read back only with --verify. It asks first on a terminal; elsewhere it needs --yes
(exit 2 without).</source>
        <translation>Aggiorna il firmware del pedale: si connette in modalità aggiornamento (il pedale deve essere nel suo bootloader), cancella la flash, scrive IMAGE (predefinita: la Firmware_5 integrata) in blocchi da 256 byte, il record di versione (la versione è l&apos;ultima cifra del nome dell&apos;immagine, o --firmware-version) e la avvia. IMAGE è grezza (.bin) o Intel HEX (.hex); una che non è un programma per il chip del pedale, o un bootloader di un altro chip, è rifiutata prima di cancellare qualsiasi cosa. Ogni passo deve essere confermato; il primo che non lo è termina l&apos;esecuzione (uscita 1). Quando la porta accetta 8E1 e il bootloader risponde a Get, i byte di ogni passo vanno in una sola scrittura (la via rapida) e ogni blocco è riletto prima dell&apos;avvio (--no-verify lo salta); altrimenti 8N1 con una pausa dopo ogni byte, come chiede --paced, riletto solo con --verify. Su un terminale chiede prima; altrove richiede --yes (uscita 2 senza).</translation>
    </message>
    <message>
        <source>a firmware image (default: the built-in one)</source>
        <translation>un&apos;immagine firmware (predefinita: quella integrata)</translation>
    </message>
    <message>
        <source>read every block back and compare</source>
        <translation>rileggi ogni blocco e confronta</translation>
    </message>
    <message>
        <source>do not read the blocks back</source>
        <translation>non rileggere i blocchi</translation>
    </message>
    <message>
        <source>the version when IMAGE&apos;s name does not end in it</source>
        <translation>la versione, quando il nome di IMAGE non finisce con essa</translation>
    </message>
    <message>
        <source>8N1 with a pause after every byte, never 8E1</source>
        <translation>8N1 con una pausa dopo ogni byte, mai 8E1</translation>
    </message>
    <message>
        <source>what a short and a long press do</source>
        <translation>cosa fanno una pressione breve e una lunga</translation>
    </message>
    <message>
        <source>Sets what a short and a long press do: each bypass or preset. Alone, says what they do
now.</source>
        <translation>Imposta cosa fanno una pressione breve e una lunga: ciascuna bypass o preset. Da solo, dice cosa fanno ora.</translation>
    </message>
    <message>
        <source>bypass or preset</source>
        <translation>bypass o preset</translation>
    </message>
    <message>
        <source>the pedal&apos;s states kept before each change</source>
        <translation>gli stati del pedale conservati prima di ogni modifica</translation>
    </message>
    <message>
        <source>Before Save Parameters, Assign, Set Footswitch Mode, Set Tuning, a restore or a firmware
upgrade, the editor keeps the pedal&apos;s state as last read in that connection (the newest
100, in the History folder beside the presets). list (the default) numbers them with
their time, operation and what changed since the one before; show N prints entry N&apos;s
backup; restore N puts it back into the pedal as restore does.</source>
        <translation>Prima di Save Parameters, Assign, Set Footswitch Mode, Set Tuning, di un ripristino o di un aggiornamento del firmware, l&apos;editor conserva lo stato del pedale come letto l&apos;ultima volta in quella connessione (i 100 più recenti, nella cartella History accanto ai preset). list (predefinito) li numera con ora, operazione e cosa è cambiato rispetto al precedente; show N stampa il backup della voce N; restore N la rimette nel pedale come fa restore.</translation>
    </message>
    <message>
        <source>number the entries</source>
        <translation>numera le voci</translation>
    </message>
    <message>
        <source>print entry N&apos;s backup</source>
        <translation>stampa il backup della voce N</translation>
    </message>
    <message>
        <source>put entry N back into the pedal</source>
        <translation>rimetti la voce N nel pedale</translation>
    </message>
    <message>
        <source>the entry&apos;s number in the list</source>
        <translation>il numero della voce nell&apos;elenco</translation>
    </message>
    <message>
        <source>restore another algorithm version&apos;s state too</source>
        <translation>ripristina anche lo stato di un&apos;altra versione dell&apos;algoritmo</translation>
    </message>
    <message>
        <source>versions, footswitch mode, tuning, assignments, parameters</source>
        <translation>versioni, modalità footswitch, accordatura, assegnazioni, parametri</translation>
    </message>
    <message>
        <source>Reads the pedal&apos;s device information: firmware and algorithm versions, effect
number, footswitch mode, tuning, control assignments and the fifteen parameters
(name, raw value, value in its units: a level in percent, a pitch in semitones)
as the windows show them.</source>
        <translation>Legge le informazioni del pedale: versioni di firmware e algoritmo, numero dell&apos;effetto, modalità footswitch, accordatura, assegnazioni dei controlli e i quindici parametri (nome, valore grezzo, valore nelle sue unità: un livello in percentuale, un&apos;altezza in semitoni) come li mostrano le finestre.</translation>
    </message>
    <message>
        <source>the presets in the Preset folder, their tags and stars</source>
        <translation>i preset nella cartella Preset, i loro tag e preferiti</translation>
    </message>
    <message>
        <source>The library is every preset file in the Preset folder (beside the History folder) and
its subfolders, each a bank. list (the default) shows them by name (--newest: newest
first), a star before a favourite and the tags after; --bank, --tag and --favourites
narrow it. find TEXT lists those whose name, bank or a tag holds TEXT. tag and untag
add or take away tags, star and unstar mark a favourite; they are kept in the folder&apos;s
library.json. rename PRESET NEW, move PRESET BANK (a bank that exists; &quot;&quot; for the
Preset folder itself), copy PRESET NEW, delete PRESET (to the trash) and restore
PRESET (from it, where it was) manage a preset, never over another; a rename or a
move follows it into every setlist. PRESET is a name (&quot;Deep Sub&quot;), with its bank
when the name alone is not enough (&quot;Bass/Deep Sub&quot;). preset load takes the same
names.</source>
        <translation>La libreria è ogni file di preset nella cartella Preset (accanto alla cartella History) e nelle sue sottocartelle, ciascuna un banco. list (predefinito) li mostra per nome (--newest: prima i più recenti), una stella davanti a un preferito e i tag dopo; --bank, --tag e --favourites restringono l&apos;elenco. find TEXT elenca quelli il cui nome, banco o tag contiene TEXT. tag e untag aggiungono o tolgono tag, star e unstar segnano un preferito; sono conservati nel library.json della cartella. rename PRESET NEW, move PRESET BANK (un banco esistente; &quot;&quot; per la cartella Preset stessa), copy PRESET NEW, delete PRESET (nel cestino) e restore PRESET (dal cestino, dov&apos;era) gestiscono un preset, mai sopra un altro; una rinomina o uno spostamento lo seguono in ogni scaletta. PRESET è un nome (&quot;Deep Sub&quot;), con il suo banco quando il nome da solo non basta (&quot;Bass/Deep Sub&quot;). preset load accetta gli stessi nomi.</translation>
    </message>
    <message>
        <source>the presets</source>
        <translation>i preset</translation>
    </message>
    <message>
        <source>the presets that hold TEXT</source>
        <translation>i preset che contengono TEXT</translation>
    </message>
    <message>
        <source>part of a name, a bank or a tag</source>
        <translation>parte di un nome, di un banco o di un tag</translation>
    </message>
    <message>
        <source>only this bank</source>
        <translation>solo questo banco</translation>
    </message>
    <message>
        <source>only presets with this tag</source>
        <translation>solo i preset con questo tag</translation>
    </message>
    <message>
        <source>only the starred ones</source>
        <translation>solo i preferiti</translation>
    </message>
    <message>
        <source>newest first</source>
        <translation>prima i più recenti</translation>
    </message>
    <message>
        <source>add tags to PRESET</source>
        <translation>aggiungi tag a PRESET</translation>
    </message>
    <message>
        <source>take tags from PRESET</source>
        <translation>togli tag da PRESET</translation>
    </message>
    <message>
        <source>a preset&apos;s name</source>
        <translation>il nome di un preset</translation>
    </message>
    <message>
        <source>one tag or more</source>
        <translation>uno o più tag</translation>
    </message>
    <message>
        <source>mark PRESET a favourite</source>
        <translation>segna PRESET come preferito</translation>
    </message>
    <message>
        <source>take PRESET&apos;s star away</source>
        <translation>togli PRESET dai preferiti</translation>
    </message>
    <message>
        <source>give PRESET a new name (its setlists follow)</source>
        <translation>dai a PRESET un nuovo nome (le sue scalette lo seguono)</translation>
    </message>
    <message>
        <source>the new name</source>
        <translation>il nuovo nome</translation>
    </message>
    <message>
        <source>move PRESET to a bank (its setlists follow)</source>
        <translation>sposta PRESET in un banco (le sue scalette lo seguono)</translation>
    </message>
    <message>
        <source>a bank of the library; &quot;&quot; for the Preset folder itself</source>
        <translation>un banco della libreria; &quot;&quot; per la cartella Preset stessa</translation>
    </message>
    <message>
        <source>copy PRESET under a new name</source>
        <translation>copia PRESET con un nuovo nome</translation>
    </message>
    <message>
        <source>the copy&apos;s name</source>
        <translation>il nome della copia</translation>
    </message>
    <message>
        <source>move PRESET to the trash</source>
        <translation>sposta PRESET nel cestino</translation>
    </message>
    <message>
        <source>bring PRESET back from the trash</source>
        <translation>recupera PRESET dal cestino</translation>
    </message>
    <message>
        <source>a preset deleted here</source>
        <translation>un preset cancellato qui</translation>
    </message>
    <message>
        <source>the names a shell completes, one a line</source>
        <translation>i nomi che una shell completa, uno per riga</translation>
    </message>
    <message>
        <source>presets, banks, tags or setlists</source>
        <translation>presets, banks, tags o setlists</translation>
    </message>
    <message>
        <source>the FTDI bridges found</source>
        <translation>i bridge FTDI trovati</translation>
    </message>
    <message>
        <source>Lists the FTDI bridges found: description, serial number and port.</source>
        <translation>Elenca i bridge FTDI trovati: descrizione, numero di serie e porta.</translation>
    </message>
    <message>
        <source>the MIDI channel: omni or 1-16</source>
        <translation>il canale MIDI: omni o 1-16</translation>
    </message>
    <message>
        <source>Sets the MIDI channel the pedal listens to: omni or 1-16. Alone, says what this editor
last set (the pedal does not report it).</source>
        <translation>Imposta il canale MIDI che il pedale ascolta: omni o 1-16. Da solo, dice cosa ha impostato l&apos;ultima volta questo editor (il pedale non lo riporta).</translation>
    </message>
    <message>
        <source>omni or 1-16</source>
        <translation>omni o 1-16</translation>
    </message>
    <message>
        <source>the notes the pedal cuts (none, one or two)</source>
        <translation>le note che il pedale taglia (nessuna, una o due)</translation>
    </message>
    <message>
        <source>Sets the notes the pedal cuts: none, or one or two of A2 A#2 B2 C3 C#3 D3 D#3 E3.
The lower note goes first, whatever the order given. Alone, says what this editor last
set (the pedal does not report it).</source>
        <translation>Imposta le note che il pedale taglia: none, o una o due tra A2 A#2 B2 C3 C#3 D3 D#3 E3. La nota più bassa va per prima, qualunque sia l&apos;ordine dato. Da solo, dice cosa ha impostato l&apos;ultima volta questo editor (il pedale non lo riporta).</translation>
    </message>
    <message>
        <source>none, one or two notes</source>
        <translation>none, una o due note</translation>
    </message>
    <message>
        <source>the pedal&apos;s values to a preset file, or back</source>
        <translation>i valori del pedale in un file di preset, o viceversa</translation>
    </message>
    <message>
        <source>save: reads the pedal&apos;s fifteen values and writes them as a preset file (the editor&apos;s
format; an existing file is replaced only once the new one is complete).
load: checks the file, then writes each value exactly as the file holds it, one DSP
write per parameter that has an address, in slot order. A file that is not a preset
sends nothing.</source>
        <translation>save: legge i quindici valori del pedale e li scrive come file di preset (il formato dell&apos;editor; un file esistente è sostituito solo quando il nuovo è completo).
load: verifica il file, poi scrive ogni valore esattamente come lo contiene il file, una scrittura DSP per ogni parametro che ha un indirizzo, nell&apos;ordine degli slot. Un file che non è un preset non invia nulla.</translation>
    </message>
    <message>
        <source>the pedal&apos;s values to FILE</source>
        <translation>i valori del pedale in FILE</translation>
    </message>
    <message>
        <source>a preset file, or - for standard output</source>
        <translation>un file di preset, o - per lo standard output</translation>
    </message>
    <message>
        <source>FILE&apos;s values into the pedal</source>
        <translation>i valori di FILE nel pedale</translation>
    </message>
    <message>
        <source>a preset file, a preset of the library by name, or - for standard input</source>
        <translation>un file di preset, un preset della libreria per nome, o - per lo standard input</translation>
    </message>
    <message>
        <source>a diagnostic report for a support mail</source>
        <translation>un rapporto diagnostico per una mail all&apos;assistenza</translation>
    </message>
    <message>
        <source>Writes a diagnostic report (versions, system, serial ports, connection, the
connection doctor&apos;s findings, what the pedal answered, settings and the log) to
FILE, or prints it.</source>
        <translation>Scrive un rapporto diagnostico (versioni, sistema, porte seriali, connessione, i risultati della diagnosi connessione, cosa ha risposto il pedale, impostazioni e log) in FILE, o lo stampa.</translation>
    </message>
    <message>
        <source>default: standard output</source>
        <translation>predefinito: standard output</translation>
    </message>
    <message>
        <source>put a backup back into the pedal, then check it</source>
        <translation>rimetti un backup nel pedale, poi verificalo</translation>
    </message>
    <message>
        <source>Checks the whole backup first (a bad or foreign file changes nothing), then sends its
values, the stored values, the assignments, the footswitch mode and the tuning, reads
the pedal back and reports any difference (exit 1). A backup of another algorithm
version is restored only when the user says so: asked on a terminal, --yes elsewhere.</source>
        <translation>Verifica prima l&apos;intero backup (un file guasto o estraneo non cambia nulla), poi invia i suoi valori, i valori salvati, le assegnazioni, la modalità footswitch e l&apos;accordatura, rilegge il pedale e riporta ogni differenza (uscita 1). Un backup di un&apos;altra versione dell&apos;algoritmo si ripristina solo se l&apos;utente lo conferma: chiesto su un terminale, --yes altrove.</translation>
    </message>
    <message>
        <source>a backup file, or - for standard input</source>
        <translation>un file di backup, o - per lo standard input</translation>
    </message>
    <message>
        <source>restore another algorithm version&apos;s backup too</source>
        <translation>ripristina anche il backup di un&apos;altra versione dell&apos;algoritmo</translation>
    </message>
    <message>
        <source>send one raw hex message</source>
        <translation>invia un messaggio esadecimale grezzo</translation>
    </message>
    <message>
        <source>Sends one raw hex message (two digits a byte) as it stands.</source>
        <translation>Invia un messaggio esadecimale grezzo (due cifre per byte) così com&apos;è.</translation>
    </message>
    <message>
        <source>two hex digits a byte</source>
        <translation>due cifre esadecimali per byte</translation>
    </message>
    <message>
        <source>tell the pedal the guitar&apos;s tuning</source>
        <translation>indica al pedale l&apos;accordatura della chitarra</translation>
    </message>
    <message>
        <source>Tells the pedal which tuning the guitar is in: none or standard (0 or 1, or the name the
parameter window shows, &quot;Standard EADGBE&quot;). Only these two are built into the pedal
yet: drop-d, dadgad and ebabdbgbbbeb (2-4) are named but refused (exit 1), nothing sent.</source>
        <translation>Indica al pedale in quale accordatura è la chitarra: none o standard (0 o 1, o il nome che mostra la finestra dei parametri, &quot;Standard EADGBE&quot;). Per ora solo queste due sono nel pedale: drop-d, dadgad ed ebabdbgbbbeb (2-4) sono nominate ma rifiutate (uscita 1), senza inviare nulla.</translation>
    </message>
    <message>
        <source>write one parameter live</source>
        <translation>scrivi un parametro dal vivo</translation>
    </message>
    <message>
        <source>Writes one parameter live. PARAM is a name (&quot;Input Level&quot;, input-level) or a slot
0-14. VALUE is raw (0x00400000) or as the windows show it: a level 0-1023 or a
share of its range (50.0%), a step 0-N, a pitch -12..+12, on or off.</source>
        <translation>Scrive un parametro dal vivo. PARAM è un nome (&quot;Input Level&quot;, input-level) o uno slot 0-14. VALUE è grezzo (0x00400000) o come lo mostrano le finestre: un livello 0-1023 o una parte del suo intervallo (50.0%), un passo 0-N, un&apos;altezza -12..+12, on o off.</translation>
    </message>
    <message>
        <source>a parameter&apos;s name or slot</source>
        <translation>il nome o lo slot di un parametro</translation>
    </message>
    <message>
        <source>raw, or as the windows show it</source>
        <translation>grezzo, o come lo mostrano le finestre</translation>
    </message>
    <message>
        <source>ordered lists of library presets for a gig, and their printed sheet</source>
        <translation>elenchi ordinati di preset della libreria per un concerto, e il loro foglio stampato</translation>
    </message>
    <message>
        <source>A setlist is an ordered list of presets of the library, kept as NAME.json in the
Setlists folder beside the Preset folder. list (the default) names them; show NAME
lists one in order; create NAME makes an empty one; add NAME PRESET puts a preset at
the end (--at N: at position N); remove NAME PRESET takes it away (PRESET may be its
position). sheet NAME -o FILE.pdf prints the gig sheet: each preset&apos;s values and what
the controls do in it (--bank: NAME is a bank; --read-pedal reads the controls&apos;
assignments from the pedal first). The page is Letter where the locale measures in
inches, A4 elsewhere.</source>
        <translation>Una scaletta è un elenco ordinato di preset della libreria, conservato come NAME.json nella cartella Setlists accanto alla cartella Preset. list (predefinito) le elenca; show NAME ne mostra una in ordine; create NAME ne crea una vuota; add NAME PRESET mette un preset in fondo (--at N: alla posizione N); remove NAME PRESET lo toglie (PRESET può essere la sua posizione). sheet NAME -o FILE.pdf stampa il foglio per il concerto: i valori di ogni preset e cosa vi fanno i controlli (--bank: NAME è un banco; --read-pedal legge prima dal pedale le assegnazioni dei controlli). La pagina è Letter dove la lingua misura in pollici, altrove A4.</translation>
    </message>
    <message>
        <source>the setlists</source>
        <translation>le scalette</translation>
    </message>
    <message>
        <source>the presets of NAME in order</source>
        <translation>i preset di NAME in ordine</translation>
    </message>
    <message>
        <source>make an empty setlist NAME</source>
        <translation>crea una scaletta vuota NAME</translation>
    </message>
    <message>
        <source>put PRESET into NAME</source>
        <translation>metti PRESET in NAME</translation>
    </message>
    <message>
        <source>take PRESET out of NAME</source>
        <translation>togli PRESET da NAME</translation>
    </message>
    <message>
        <source>print NAME&apos;s gig sheet to a PDF</source>
        <translation>stampa il foglio per il concerto di NAME in un PDF</translation>
    </message>
    <message>
        <source>a setlist&apos;s name</source>
        <translation>il nome di una scaletta</translation>
    </message>
    <message>
        <source>its position, from 1 (default: the end)</source>
        <translation>la sua posizione, da 1 (predefinita: la fine)</translation>
    </message>
    <message>
        <source>the PDF to write</source>
        <translation>il PDF da scrivere</translation>
    </message>
    <message>
        <source>NAME is a bank of the library</source>
        <translation>NAME è un banco della libreria</translation>
    </message>
    <message>
        <source>read the controls&apos; assignments from the pedal first</source>
        <translation>leggi prima dal pedale le assegnazioni dei controlli</translation>
    </message>
    <message>
        <source>store the assignable parameters in the pedal</source>
        <translation>salva nel pedale i parametri assegnabili</translation>
    </message>
    <message>
        <source>Stores the five assignable parameters in the pedal (Save Parameters).</source>
        <translation>Salva nel pedale i cinque parametri assegnabili (Save Parameters).</translation>
    </message>
    <message>
        <source>the cut each open string gets from the note filters</source>
        <translation>il taglio che ogni corda a vuoto riceve dai filtri di nota</translation>
    </message>
    <message>
        <source>For each group of note filters, the deepest cut each open string of the tuning gets
(default: Standard EADGBE), computed from the bytes the pedal receives. No pedal needed.</source>
        <translation>Per ogni gruppo di filtri di nota, il taglio più profondo che riceve ogni corda a vuoto dell&apos;accordatura (predefinita: Standard EADGBE), calcolato dai byte che il pedale riceve. Senza pedale.</translation>
    </message>
    <message>
        <source>upload the note filters&apos; coefficient tables</source>
        <translation>carica le tabelle dei coefficienti dei filtri di nota</translation>
    </message>
    <message>
        <source>Uploads the 32 note filters&apos; coefficient tables (640 bytes) after the
pre-upload message, as Settings &gt; Upload Tuning Data does.</source>
        <translation>Carica le tabelle dei coefficienti dei 32 filtri di nota (640 byte) dopo il messaggio di pre-caricamento, come fa Settings &gt; Upload Tuning Data.</translation>
    </message>
    <message>
        <source>upload an algorithm (default: the first of the list)</source>
        <translation>carica un algoritmo (predefinito: il primo dell&apos;elenco)</translation>
    </message>
    <message>
        <source>Uploads the named algorithm (default: the first of the list) into the
pedal&apos;s DSP and prints the pedal&apos;s answer.</source>
        <translation>Carica l&apos;algoritmo indicato (predefinito: il primo dell&apos;elenco) nel DSP del pedale e stampa la risposta del pedale.</translation>
    </message>
    <message>
        <source>an algorithm of the list</source>
        <translation>un algoritmo dell&apos;elenco</translation>
    </message>
    <message>
        <source>this editor&apos;s version; --check asks the maker&apos;s site</source>
        <translation>la versione di questo editor; --check chiede al sito del produttore</translation>
    </message>
    <message>
        <source>Prints the editor&apos;s version. --check asks the maker&apos;s web site for the newest one
(CORVID_WEB_BASE overrides the site) and says whether it is newer; a failed check is
reported on stderr and the exit status is 1.</source>
        <translation>Stampa la versione dell&apos;editor. --check chiede al sito del produttore la più recente (CORVID_WEB_BASE sostituisce il sito) e dice se è più nuova; una verifica fallita è riportata su stderr e il codice di uscita è 1.</translation>
    </message>
    <message>
        <source>ask the maker&apos;s site for the newest</source>
        <translation>chiedi al sito del produttore l&apos;ultima</translation>
    </message>
    <message>
        <source>Talks to a Corvid MK3 pedal as the editor does.</source>
        <translation>Parla con un pedale Corvid MK3 come fa l&apos;editor.</translation>
    </message>
    <message>
        <source>Type %1 or a percentage, then Enter; Escape restores</source>
        <translation>Digita %1 o una percentuale, poi Invio; Esc ripristina</translation>
    </message>
    <message>
        <source>on</source>
        <translation>acceso</translation>
    </message>
    <message>
        <source>off</source>
        <translation>spento</translation>
    </message>
    <message>
        <source>step %1 of %2</source>
        <translation>passo %1 di %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 semitone</source>
        <translation>
            <numerusform>%1 semitono</numerusform>
            <numerusform>%1 semitoni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 semitones</source>
        <translation>
            <numerusform>%1 semitono</numerusform>
            <numerusform>%1 semitoni</numerusform>
        </translation>
    </message>
    <message>
        <source>Control I</source>
        <translation>Controllo I</translation>
    </message>
    <message>
        <source>Control II</source>
        <translation>Controllo II</translation>
    </message>
    <message>
        <source>Control III</source>
        <translation>Controllo III</translation>
    </message>
    <message>
        <source>Control IV</source>
        <translation>Controllo IV</translation>
    </message>
    <message>
        <source>Remote Footswitch</source>
        <translation>Footswitch remoto</translation>
    </message>
    <message>
        <source>no pitch</source>
        <translation>nessuna altezza</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>fuori intervallo</translation>
    </message>
    <message>
        <source>Note Cu&amp;t…</source>
        <translation>Taglio no&amp;te…</translation>
    </message>
    <message>
        <source>Voices, Tone, 1st Harmonic, Wave and Split are set on the pedal itself; shown here as last read.</source>
        <translation>Voci, Tono, 1ª armonica, Onda e Split si regolano sul pedale stesso; qui appaiono come letti l&apos;ultima volta.</translation>
    </message>
    <message>
        <source>Not a preset</source>
        <translation>Non è un preset</translation>
    </message>
    <message>
        <source>The editor holds %1</source>
        <translation>L&apos;editor ha %1</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>Non assegnato</translation>
    </message>
    <message>
        <source>Not readable: %1</source>
        <translation>Illeggibile: %1</translation>
    </message>
    <message>
        <source>%1: not read from the pedal</source>
        <translation>%1: non letto dal pedale</translation>
    </message>
    <message>
        <source>%1: %2, %3 here</source>
        <translation>%1: %2, qui %3</translation>
    </message>
    <message>
        <source>bypass</source>
        <translation>bypass</translation>
    </message>
    <message>
        <source>preset</source>
        <translation>preset</translation>
    </message>
    <message>
        <source>Footswitch, short press: %1</source>
        <translation>Footswitch, pressione breve: %1</translation>
    </message>
    <message>
        <source>Footswitch, long press: %1</source>
        <translation>Footswitch, pressione lunga: %1</translation>
    </message>
    <message>
        <source>no such preset in the library</source>
        <translation>nessun preset con questo nome nella libreria</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>pagina %1</translation>
    </message>
    <message>
        <source>No presets.</source>
        <translation>Nessun preset.</translation>
    </message>
    <message>
        <source>The gig sheet could not be drawn</source>
        <translation>Impossibile disegnare il foglio della scaletta</translation>
    </message>
    <message>
        <source>fix: %1</source>
        <translation>rimedio: %1</translation>
    </message>
    <message>
        <source>%1 ms: every bootloader acknowledgement waits up to that long, so the compatible upgrade and an EEPROM read take longer</source>
        <translation>%1 ms: ogni conferma del bootloader attende fino a tanto, quindi l&apos;aggiornamento compatibile e una lettura della EEPROM durano di più</translation>
    </message>
    <message>
        <source>Not tried: no port of the pedal&apos;s was found</source>
        <translation>Non provato: non è stata trovata una porta del pedale</translation>
    </message>
    <message>
        <source>Plug the pedal in with a USB data cable (some cables carry only power), then run the doctor again</source>
        <translation>Collega il pedale con un cavo USB dati (alcuni cavi portano solo corrente), poi riavvia il dottore</translation>
    </message>
    <message>
        <source>The pedal&apos;s bridge: %1: driven by %2, not ftdi_sio</source>
        <translation>Il convertitore del pedale: %1: gestito da %2, non da ftdi_sio</translation>
    </message>
    <message>
        <source>%1, then plug the pedal in again</source>
        <translation>%1, poi ricollega il pedale</translation>
    </message>
    <message>
        <source>The pedal&apos;s bridge: %1</source>
        <translation>Il convertitore del pedale: %1</translation>
    </message>
    <message>
        <source>No USB serial bridge; the port named is checked: %1</source>
        <translation>Nessun convertitore USB-seriale; si controlla la porta indicata: %1</translation>
    </message>
    <message>
        <source>Bridges: %1; the port named is checked: %2</source>
        <translation>Convertitori: %1; si controlla la porta indicata: %2</translation>
    </message>
    <message>
        <source>No USB serial bridge is plugged in</source>
        <translation>Nessun convertitore USB-seriale è collegato</translation>
    </message>
    <message>
        <source>Bridges found, none the pedal&apos;s (%1): %2</source>
        <translation>Convertitori trovati, nessuno del pedale (%1): %2</translation>
    </message>
    <message>
        <source>No such port: %1</source>
        <translation>Porta inesistente: %1</translation>
    </message>
    <message>
        <source>Plug the pedal in, or name its port with %1</source>
        <translation>Collega il pedale, o indica la sua porta con %1</translation>
    </message>
    <message>
        <source>%1 is not a serial port</source>
        <translation>%1 non è una porta seriale</translation>
    </message>
    <message>
        <source>Name the pedal&apos;s port, e.g. %1</source>
        <translation>Indica la porta del pedale, ad es. %1</translation>
    </message>
    <message>
        <source>%1: you may open it</source>
        <translation>%1: puoi aprirla</translation>
    </message>
    <message>
        <source>%1: you (%2; no groups) may not open it</source>
        <translation>%1: tu (%2; nessun gruppo) non puoi aprirla</translation>
    </message>
    <message>
        <source>%1: you (%2; groups %3) may not open it</source>
        <translation>%1: tu (%2; gruppi %3) non puoi aprirla</translation>
    </message>
    <message>
        <source>%1, then log out and in again (or install the udev rule %2)</source>
        <translation>%1, poi esci e rientra nella sessione (o installa la regola udev %2)</translation>
    </message>
    <message>
        <source>Install the udev rule %1 (it gives the logged-in user the pedal&apos;s port), or for now: %2</source>
        <translation>Installa la regola udev %1 (dà la porta del pedale all&apos;utente collegato), o per ora: %2</translation>
    </message>
    <message>
        <source>The udev rule is not installed: only the port&apos;s group may open the pedal, and ModemManager may probe it</source>
        <translation>La regola udev non è installata: solo il gruppo della porta può aprire il pedale, e ModemManager può sondarlo</translation>
    </message>
    <message>
        <source>%1 does not name the pedal&apos;s bridge (0403:6015)</source>
        <translation>%1 non nomina il convertitore del pedale (0403:6015)</translation>
    </message>
    <message>
        <source>%1 matches the pedal&apos;s bridge</source>
        <translation>%1 corrisponde al convertitore del pedale</translation>
    </message>
    <message>
        <source>%1 (if no braille display is used)</source>
        <translation>%1 (se non si usa un display braille)</translation>
    </message>
    <message>
        <source>%1 (the udev rule %2 keeps it away from the pedal)</source>
        <translation>%1 (la regola udev %2 lo tiene lontano dal pedale)</translation>
    </message>
    <message>
        <source>Close %1, or end it: %2</source>
        <translation>Chiudi %1, o terminalo: %2</translation>
    </message>
    <message>
        <source>%1 is held by %2, pid %3</source>
        <translation>%1 è occupata da %2, pid %3</translation>
    </message>
    <message>
        <source>%1 is held by %2 (the modem manager, probing new serial devices), pid %3</source>
        <translation>%1 è occupata da %2 (il gestore dei modem, che sonda i nuovi dispositivi seriali), pid %3</translation>
    </message>
    <message>
        <source>%1 is held by %2 (the braille display daemon, claiming USB serial bridges), pid %3</source>
        <translation>%1 è occupata da %2 (il demone dei display braille, che si prende i convertitori USB-seriale), pid %3</translation>
    </message>
    <message>
        <source>No other program has %1 open</source>
        <translation>Nessun altro programma ha aperto %1</translation>
    </message>
    <message>
        <source>No other program of yours has %1 open</source>
        <translation>Nessun altro tuo programma ha aperto %1</translation>
    </message>
    <message>
        <source>ModemManager is not running</source>
        <translation>ModemManager non è in esecuzione</translation>
    </message>
    <message>
        <source>ModemManager runs; the udev rule tells it to leave the pedal alone</source>
        <translation>ModemManager è in esecuzione; la regola udev gli dice di lasciare stare il pedale</translation>
    </message>
    <message>
        <source>ModemManager runs and nothing tells it to leave the pedal alone: it may probe the port and hold it for seconds after the pedal is plugged in</source>
        <translation>ModemManager è in esecuzione e niente gli dice di lasciare stare il pedale: può sondare la porta e tenerla per secondi dopo il collegamento del pedale</translation>
    </message>
    <message>
        <source>%1 lets brltty claim the pedal&apos;s bridge (0403:6015)</source>
        <translation>%1 lascia che brltty si prenda il convertitore del pedale (0403:6015)</translation>
    </message>
    <message>
        <source>No brltty rule claims the pedal&apos;s bridge</source>
        <translation>Nessuna regola di brltty si prende il convertitore del pedale</translation>
    </message>
    <message>
        <source>%1 is not a USB bridge: it has no latency timer</source>
        <translation>%1 non è un convertitore USB: non ha un timer di latenza</translation>
    </message>
    <message>
        <source>%1 (the udev rule sets it at plug-in)</source>
        <translation>%1 (la regola udev lo imposta al collegamento)</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 non si può leggere</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Not tried: the port cannot be used</source>
        <translation>Non provato: la porta non si può usare</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Convertitore</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>udev rule</source>
        <translation>Regola udev</translation>
    </message>
    <message>
        <source>Other programs</source>
        <translation>Altri programmi</translation>
    </message>
    <message>
        <source>Latency timer</source>
        <translation>Timer di latenza</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Install FTDI&apos;s VCP driver (%1), or in devmgmt.msc: the FT230X Basic UART under Other devices → Update driver → Search automatically; then plug the pedal in again</source>
        <translation>Installa il driver VCP di FTDI (%1), oppure in devmgmt.msc: FT230X Basic UART sotto Altri dispositivi → Aggiorna driver → Cerca automaticamente; poi ricollega il pedale</translation>
    </message>
    <message>
        <source>Windows has seen the pedal&apos;s bridge (0403:6015), but the FTDI driver is not installed</source>
        <translation>Windows ha visto il convertitore del pedale (0403:6015), ma il driver FTDI non è installato</translation>
    </message>
    <message>
        <source>The FTDI driver is not installed</source>
        <translation>Il driver FTDI non è installato</translation>
    </message>
    <message>
        <source>The FTDI driver is installed without its serial port part (VCP): the pedal gets no COM port</source>
        <translation>Il driver FTDI è installato senza la parte della porta seriale (VCP): il pedale non ottiene una porta COM</translation>
    </message>
    <message>
        <source>The FTDI driver is installed (its version shows once the pedal is plugged in)</source>
        <translation>Il driver FTDI è installato (la sua versione appare quando il pedale è collegato)</translation>
    </message>
    <message>
        <source>FTDI driver %1</source>
        <translation>Driver FTDI %1</translation>
    </message>
    <message>
        <source>The FTDI driver runs no bridge of the pedal&apos;s; the port named is checked: %1</source>
        <translation>Il driver FTDI non gestisce alcun convertitore del pedale; si controlla la porta indicata: %1</translation>
    </message>
    <message>
        <source>The FTDI driver runs no bridge of the pedal&apos;s (0403:6015): it is not plugged in</source>
        <translation>Il driver FTDI non gestisce alcun convertitore del pedale (0403:6015): non è collegato</translation>
    </message>
    <message>
        <source>The pedal&apos;s bridge (serial %1) has no COM port: the driver&apos;s Load VCP option is off</source>
        <translation>Il convertitore del pedale (seriale %1) non ha una porta COM: l&apos;opzione Load VCP del driver è disattivata</translation>
    </message>
    <message>
        <source>In devmgmt.msc: Universal Serial Bus controllers → USB Serial Converter → Properties → Advanced → tick Load VCP; then plug the pedal in again</source>
        <translation>In devmgmt.msc: Controller USB (Universal Serial Bus) → USB Serial Converter → Proprietà → Avanzate → spunta Load VCP; poi ricollega il pedale</translation>
    </message>
    <message>
        <source>In devmgmt.msc: Ports (COM &amp; LPT) → USB Serial Port (%1) → Properties → Port Settings → Advanced… → Latency Timer (msec): 1</source>
        <translation>In devmgmt.msc: Porte (COM e LPT) → USB Serial Port (%1) → Proprietà → Impostazioni della porta → Avanzate… → Latency Timer (msec): 1</translation>
    </message>
    <message>
        <source>The built-in emulated pedal</source>
        <translation>Il pedale emulato integrato</translation>
    </message>
    <message>
        <source>Mend what failed above first</source>
        <translation>Rimedia prima a ciò che è fallito sopra</translation>
    </message>
    <message>
        <source>Connected in upgrade mode: the bootloader has the line</source>
        <translation>Collegato in modalità aggiornamento: la linea è del bootloader</translation>
    </message>
    <message>
        <source>Finish the upgrade, or untick Upgrade Mode, Disconnect and Connect</source>
        <translation>Completa l&apos;aggiornamento, oppure togli la spunta a Modalità aggiornamento, Disconnetti e Connetti</translation>
    </message>
    <message>
        <source>Not tried: no pedal was found to open</source>
        <translation>Non provato: nessun pedale trovato da aprire</translation>
    </message>
    <message>
        <source>Plug the pedal in (see the checks above)</source>
        <translation>Collega il pedale (vedi i controlli sopra)</translation>
    </message>
    <message>
        <source>The port does not open: %1</source>
        <translation>La porta non si apre: %1</translation>
    </message>
    <message>
        <source>See the checks above</source>
        <translation>Vedi i controlli sopra</translation>
    </message>
    <message>
        <source>Opens at 115,200 8N1 and the pedal answers: firmware %1, algorithm %2</source>
        <translation>Si apre a 115.200 8N1 e il pedale risponde: firmware %1, algoritmo %2</translation>
    </message>
    <message>
        <source>The bootloader answers instead of the pedal: it waits for a firmware upgrade</source>
        <translation>Risponde il bootloader invece del pedale: attende un aggiornamento del firmware</translation>
    </message>
    <message>
        <source>%1, or Firmware Upgrade in the window</source>
        <translation>%1, oppure Aggiornamento firmware nella finestra</translation>
    </message>
    <message>
        <source>The request could not be sent: %1</source>
        <translation>Impossibile inviare la richiesta: %1</translation>
    </message>
    <message>
        <source>The pedal takes bytes but does not answer: is it powered, is the algorithm uploaded?</source>
        <translation>Il pedale riceve byte ma non risponde: è alimentato, l&apos;algoritmo è caricato?</translation>
    </message>
    <message>
        <source>Power the pedal, then upload the algorithm: %1</source>
        <translation>Alimenta il pedale, poi carica l&apos;algoritmo: %1</translation>
    </message>
    <message>
        <source>Garbage comes back (another device, or another speed): %1</source>
        <translation>Tornano dati senza senso (un altro dispositivo, o un&apos;altra velocità): %1</translation>
    </message>
    <message>
        <source>Check that the port is the pedal&apos;s and that nothing else changed its speed</source>
        <translation>Verifica che la porta sia quella del pedale e che nient&apos;altro ne abbia cambiato la velocità</translation>
    </message>
    <message>
        <source>%1 exists: add --force to replace it</source>
        <translation>%1 esiste già: aggiungi --force per sostituirlo</translation>
    </message>
    <message>
        <source>Replace %1?</source>
        <translation>Sostituire %1?</translation>
    </message>
    <message>
        <source>replace the file if it exists</source>
        <translation>sostituisci il file se esiste</translation>
    </message>
    <message>
        <source>no control named %1</source>
        <translation>nessun controllo chiamato %1</translation>
    </message>
    <message>
        <source>%1 does not offer %2; it offers %3</source>
        <translation>%1 non offre %2; offre %3</translation>
    </message>
    <message>
        <source>no note named %1 (%2 to %3)</source>
        <translation>nessuna nota chiamata %1 (da %2 a %3)</translation>
    </message>
    <message>
        <source>%1 takes a number of dB: %2</source>
        <translation>%1 accetta un numero di dB: %2</translation>
    </message>
    <message>
        <source>%1 takes a number: %2</source>
        <translation>%1 accetta un numero: %2</translation>
    </message>
    <message>
        <source>Cannot compute the filter: %1</source>
        <translation>Impossibile calcolare il filtro: %1</translation>
    </message>
    <message>
        <source>Start address %1 is after end address %2</source>
        <translation>L&apos;indirizzo iniziale %1 è dopo l&apos;indirizzo finale %2</translation>
    </message>
    <message>
        <source>erasing cannot be undone: add --yes to erase addresses %1 to %2</source>
        <translation>la cancellazione non si può annullare: aggiungi --yes per cancellare gli indirizzi da %1 a %2</translation>
    </message>
    <message>
        <source>Erased EEPROM addresses %1 to %2</source>
        <translation>Indirizzi EEPROM da %1 a %2 cancellati</translation>
    </message>
    <message>
        <source>Error saving file %1: %2</source>
        <translation>Errore nel salvataggio del file %1: %2</translation>
    </message>
    <message>
        <source>Read %1 bytes into %2</source>
        <translation>Letti %1 byte in %2</translation>
    </message>
    <message>
        <source>the image&apos;s name must end in its version digit (or add --firmware-version N): %1</source>
        <translation>il nome dell&apos;immagine deve finire con la cifra della versione (o aggiungi --firmware-version N): %1</translation>
    </message>
    <message>
        <source>Upgrade the pedal&apos;s firmware with %1?</source>
        <translation>Aggiornare il firmware del pedale con %1?</translation>
    </message>
    <message>
        <source>footswitch takes two of bypass and preset</source>
        <translation>footswitch accetta due tra bypass e preset</translation>
    </message>
    <message>
        <source>Footswitch: short press %1, long press %2</source>
        <translation>Footswitch: pressione breve %1, pressione lunga %2</translation>
    </message>
    <message>
        <source>an entry is a number from 1: %1</source>
        <translation>una voce è un numero da 1: %1</translation>
    </message>
    <message>
        <source>no entry %1 (there are %2); see %3</source>
        <translation>nessuna voce %1 (ce ne sono %2); vedi %3</translation>
    </message>
    <message>
        <source>No history yet: %1 is empty</source>
        <translation>Ancora nessuna cronologia: %1 è vuota</translation>
    </message>
    <message>
        <source>Firmware version: %1</source>
        <translation>Versione firmware: %1</translation>
    </message>
    <message>
        <source>Algorithm version: %1</source>
        <translation>Versione algoritmo: %1</translation>
    </message>
    <message>
        <source>Effect number: %1</source>
        <translation>Numero effetto: %1</translation>
    </message>
    <message>
        <source>Footswitch mode: %1 (short press %2, long press %3)</source>
        <translation>Modo footswitch: %1 (pressione breve %2, pressione lunga %3)</translation>
    </message>
    <message>
        <source>Tuning: %1 %2</source>
        <translation>Accordatura: %1 %2</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parametri:</translation>
    </message>
    <message>
        <source>Renamed to %1</source>
        <translation>Rinominato in %1</translation>
    </message>
    <message>
        <source>Moved to %1</source>
        <translation>Spostato in %1</translation>
    </message>
    <message>
        <source>Copied to %1</source>
        <translation>Copiato in %1</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1 ripristinato</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 spostato nel cestino</translation>
    </message>
    <message>
        <source>No presets in %1</source>
        <translation>Nessun preset in %1</translation>
    </message>
    <message>
        <source>No preset matches</source>
        <translation>Nessun preset corrisponde</translation>
    </message>
    <message>
        <source>a channel is omni or 1 to 16: %1</source>
        <translation>un canale è omni o da 1 a 16: %1</translation>
    </message>
    <message>
        <source>MIDI channel: %1</source>
        <translation>Canale MIDI: %1</translation>
    </message>
    <message>
        <source>note-cut takes at most two notes</source>
        <translation>note-cut accetta al massimo due note</translation>
    </message>
    <message>
        <source>the same note twice: %1</source>
        <translation>la stessa nota due volte: %1</translation>
    </message>
    <message>
        <source>Note cut: %1</source>
        <translation>Taglio note: %1</translation>
    </message>
    <message>
        <source>Preset saved: %1</source>
        <translation>Preset salvato: %1</translation>
    </message>
    <message>
        <source>Preset loaded: %1 (%2 parameters written)</source>
        <translation>Preset caricato: %1 (%2 parametri scritti)</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>Rapporto scritto: %1</translation>
    </message>
    <message>
        <source>send takes whole bytes of two hex digits each: %1</source>
        <translation>send accetta byte interi di due cifre esadecimali ciascuno: %1</translation>
    </message>
    <message>
        <source>none or standard (the others are not built in yet)</source>
        <translation>none o standard (le altre non sono ancora integrate)</translation>
    </message>
    <message>
        <source>no tuning named %1</source>
        <translation>nessuna accordatura chiamata %1</translation>
    </message>
    <message>
        <source>no parameter named %1</source>
        <translation>nessun parametro chiamato %1</translation>
    </message>
    <message>
        <source>no parameter named %1 (did you mean %2?)</source>
        <translation>nessun parametro chiamato %1 (intendevi %2?)</translation>
    </message>
    <message>
        <source>%1 is on %2: free it with `%3`</source>
        <translation>%1 è su %2: liberalo con `%3`</translation>
    </message>
    <message>
        <source>Gig sheet of %1 (%2) written to %3</source>
        <translation>Foglio per il concerto di %1 (%2) scritto in %3</translation>
    </message>
    <message>
        <source>No setlists in %1</source>
        <translation>Nessuna scaletta in %1</translation>
    </message>
    <message>
        <source>No presets in the bank %1</source>
        <translation>Nessun preset nel banco %1</translation>
    </message>
    <message>
        <source>No %1 in the setlist %2</source>
        <translation>Nessun %1 nella scaletta %2</translation>
    </message>
    <message>
        <source>Took %1 out of %2</source>
        <translation>%1 tolto da %2</translation>
    </message>
    <message>
        <source>The setlist %1 is empty</source>
        <translation>La scaletta %1 è vuota</translation>
    </message>
    <message>
        <source>--at takes a position from 1, not %1</source>
        <translation>--at accetta una posizione da 1, non %1</translation>
    </message>
    <message>
        <source>default: Standard EADGBE</source>
        <translation>predefinita: Standard EADGBE</translation>
    </message>
    <message>
        <source>no tuning with open strings named %1</source>
        <translation>nessuna accordatura a corde vuote chiamata %1</translation>
    </message>
    <message>
        <source>Tuning data uploaded: %1 tables, %2 bytes</source>
        <translation>Dati di accordatura caricati: %1 tabelle, %2 byte</translation>
    </message>
    <message>
        <source>no algorithm is listed; see %1</source>
        <translation>nessun algoritmo in elenco; vedi %1</translation>
    </message>
    <message>
        <source>no algorithm named %1; see %2</source>
        <translation>nessun algoritmo chiamato %1; vedi %2</translation>
    </message>
    <message>
        <source>Version check failed: %1</source>
        <translation>Controllo versione non riuscito: %1</translation>
    </message>
    <message>
        <source>New version available: %1</source>
        <translation>Nuova versione disponibile: %1</translation>
    </message>
    <message>
        <source>No update available (newest: %1)</source>
        <translation>Nessun aggiornamento disponibile (la più recente: %1)</translation>
    </message>
    <message>
        <source>%1 written: %2 bytes in %3 blocks, version %4, verified</source>
        <translation>%1 scritto: %2 byte in %3 blocchi, versione %4, verificato</translation>
    </message>
    <message>
        <source>%1 written: %2 bytes in %3 blocks, version %4</source>
        <translation>%1 scritto: %2 byte in %3 blocchi, versione %4</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuta</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Porta: %1</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Numero di serie: %1</translation>
    </message>
    <message>
        <source>No bank %1 in the library</source>
        <translation>Nessun banco %1 nella libreria</translation>
    </message>
    <message>
        <source>%1 is in the trash, but where was not kept: %2</source>
        <translation>%1 è nel cestino, ma non si sa da dove: %2</translation>
    </message>
    <message>
        <source>No preset &quot;%1&quot; in the library&apos;s trash</source>
        <translation>Nessun preset &quot;%1&quot; nel cestino della libreria</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several presets in the trash; give its bank</source>
        <translation>&quot;%1&quot; indica più preset nel cestino; indica il banco</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was restored</source>
        <translation>Un preset %1 esiste già; non è stato ripristinato nulla</translation>
    </message>
    <message>
        <source>%1 is no longer in the trash</source>
        <translation>%1 non è più nel cestino</translation>
    </message>
    <message>
        <source>Could not restore %1: %2</source>
        <translation>Impossibile ripristinare %1: %2</translation>
    </message>
    <message>
        <source>No preset &quot;%1&quot; in the library</source>
        <translation>Nessun preset &quot;%1&quot; nella libreria</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several presets; say which: %2</source>
        <translation>&quot;%1&quot; indica più preset; specifica quale: %2</translation>
    </message>
    <message>
        <source>The library&apos;s tags could not be kept: %1</source>
        <translation>Impossibile conservare i tag della libreria: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a name: it must be a name alone, without / or \</source>
        <translation>&quot;%1&quot; non può essere un nome: deve essere un nome solo, senza / o \</translation>
    </message>
    <message>
        <source>No preset %1 in the library</source>
        <translation>Nessun preset %1 nella libreria</translation>
    </message>
    <message>
        <source>A tag cannot be empty</source>
        <translation>Un tag non può essere vuoto</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was renamed</source>
        <translation>Un preset %1 esiste già; non è stato rinominato nulla</translation>
    </message>
    <message>
        <source>Could not rename %1: %2</source>
        <translation>Impossibile rinominare %1: %2</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was copied</source>
        <translation>Un preset %1 esiste già; non è stato copiato nulla</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <translation>Impossibile copiare %1: %2</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was moved</source>
        <translation>Un preset %1 esiste già; non è stato spostato nulla</translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation>Impossibile spostare %1: %2</translation>
    </message>
    <message>
        <source>A bank %1 exists already</source>
        <translation>Un banco %1 esiste già</translation>
    </message>
    <message>
        <source>Could not make the bank %1: %2</source>
        <translation>Impossibile creare il banco %1: %2</translation>
    </message>
    <message>
        <source>There is no trash to move %1 to here; nothing was deleted</source>
        <translation>Qui non c&apos;è un cestino in cui spostare %1; non è stato eliminato nulla</translation>
    </message>
    <message>
        <source>%1.txt exists in %2 already; nothing was exported</source>
        <translation>%1.txt esiste già in %2; non è stato esportato nulla</translation>
    </message>
    <message>
        <source>No presets in the bank &quot;%1&quot;</source>
        <translation>Nessun preset nel banco &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A setlist needs a name</source>
        <translation>Una scaletta ha bisogno di un nome</translation>
    </message>
    <message>
        <source>A setlist&apos;s name may not hold /, \ or :</source>
        <translation>Il nome di una scaletta non può contenere /, \ o :</translation>
    </message>
    <message>
        <source>No setlist %1</source>
        <translation>Nessuna scaletta %1</translation>
    </message>
    <message>
        <source>The setlist %1 could not be read</source>
        <translation>Impossibile leggere la scaletta %1</translation>
    </message>
    <message>
        <source>The setlist %1 could not be kept: %2</source>
        <translation>Impossibile conservare la scaletta %1: %2</translation>
    </message>
    <message>
        <source>A setlist %1 exists already</source>
        <translation>Una scaletta %1 esiste già</translation>
    </message>
    <message>
        <source>The setlist %1 has %2 presets</source>
        <translation>La scaletta %1 ha %2 preset</translation>
    </message>
    <message>
        <source>The bridges cannot be listed</source>
        <translation>Impossibile elencare i bridge</translation>
    </message>
    <message>
        <source>another operation is talking to the pedal</source>
        <translation>un&apos;altra operazione sta comunicando con il pedale</translation>
    </message>
    <message>
        <source>%1; see %2</source>
        <translation>%1; vedi %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <translation>%1 non accetta %2</translation>
    </message>
    <message>
        <source>--emulator and --port exclude each other</source>
        <translation>--emulator e --port si escludono a vicenda</translation>
    </message>
    <message>
        <source>no command</source>
        <translation>nessun comando</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>comando sconosciuto %1</translation>
    </message>
    <message>
        <source>unknown command %1 (did you mean %2?)</source>
        <translation>comando sconosciuto %1 (intendevi %2?)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 change</source>
        <translation>
            <numerusform>%1 modifica</numerusform>
            <numerusform>%1 modifiche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 changes</source>
        <translation>
            <numerusform>%1 modifica</numerusform>
            <numerusform>%1 modifiche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 preset</source>
        <translation>
            <numerusform>%1 preset</numerusform>
            <numerusform>%1 preset</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 presets</source>
        <translation>
            <numerusform>%1 preset</numerusform>
            <numerusform>%1 preset</numerusform>
        </translation>
    </message>
    <message>
        <source>Firmware Version: %1</source>
        <translation>Versione firmware: %1</translation>
    </message>
    <message>
        <source>The plot is drawn in the desktop editor only.</source>
        <translation>Il grafico è disegnato solo nell&apos;editor per desktop.</translation>
    </message>
    <message>
        <source>To take the archive&apos;s files where they differ: %1</source>
        <translation>Per prendere i file dell&apos;archivio dove sono diversi: %1</translation>
    </message>
    <message>
        <source>the editor&apos;s whole data folder as one zip file</source>
        <translation>l&apos;intera cartella dei dati dell&apos;editor in un file zip</translation>
    </message>
    <message>
        <source>export FILE writes every file of the data folder (library, setlists, history,
backups, logs, settings) into one zip file; import FILE adds an export&apos;s files
to the data folder. Files that differ from the archive&apos;s are kept unless you
answer yes or add --replace.</source>
        <translation>export FILE scrive ogni file della cartella dei dati (libreria, scalette, cronologia,
backup, log, impostazioni) in un file zip; import FILE aggiunge i file di
un&apos;esportazione alla cartella dei dati. I file diversi da quelli dell&apos;archivio
restano come sono, a meno che tu risponda sì o aggiunga --replace.</translation>
    </message>
    <message>
        <source>write the data folder into a zip file</source>
        <translation>scrive la cartella dei dati in un file zip</translation>
    </message>
    <message>
        <source>add a zip file&apos;s files to the data folder</source>
        <translation>aggiunge i file di un file zip alla cartella dei dati</translation>
    </message>
    <message>
        <source>the zip file</source>
        <translation>il file zip</translation>
    </message>
    <message>
        <source>take the archive&apos;s files where they differ</source>
        <translation>prende i file dell&apos;archivio dove sono diversi</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 esportata in %2</translation>
    </message>
    <message>
        <source>E&amp;xport All Data…</source>
        <translation>Esporta t&amp;utti i dati…</translation>
    </message>
    <message>
        <source>Import All &amp;Data…</source>
        <translation>I&amp;mporta tutti i dati…</translation>
    </message>
    <message>
        <source>%1 unpacks to more than %2 MB; nothing was imported</source>
        <translation>%1 si espande a più di %2 MB; non è stato importato nulla</translation>
    </message>
    <message>
        <source>%1 is not an export of the editor&apos;s data (no %2 folder in it)</source>
        <translation>%1 non è un&apos;esportazione dei dati dell&apos;editor (non contiene la cartella %2)</translation>
    </message>
    <message>
        <source>Export All Data</source>
        <translation>Esporta tutti i dati</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>File zip (*.zip)</translation>
    </message>
    <message>
        <source>Import All Data</source>
        <translation>Importa tutti i dati</translation>
    </message>
    <message>
        <source>Imported settings take effect when the editor starts again.</source>
        <translation>Le impostazioni importate valgono dal prossimo avvio dell&apos;editor.</translation>
    </message>
</context>
</TS>
