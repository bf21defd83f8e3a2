<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
</context>
<context>
    <name>corvid::Text::Text</name>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Change Preset</source>
        <translation>Cambia preset</translation>
    </message>
</context>
</TS>
