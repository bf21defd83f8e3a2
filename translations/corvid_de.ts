<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Text</name>
    <message>
        <source>Imported %1 into %2: new %3, replaced %4, kept as they were %5, the same already %6</source>
        <translation>%1 nach %2 importiert: neu %3, ersetzt %4, unverändert behalten %5, schon gleich %6</translation>
    </message>
    <message>
        <source>Not imported (they would land outside the data folder):</source>
        <translation>Nicht importiert (sie lägen außerhalb des Datenordners):</translation>
    </message>
    <message>
        <source>These files differ from the archive&apos;s:
%1Replace them with the archive&apos;s?</source>
        <translation>Diese Dateien unterscheiden sich von denen des Archivs:
%1Durch die des Archivs ersetzen?</translation>
    </message>
</context>
<context>
    <name>corvid::Text</name>
    <message>
        <source>parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>%1 takes %2: %3</source>
        <translation>%1 nimmt %2: %3</translation>
    </message>
    <message>
        <source>a level from 0 to 1023</source>
        <translation>einen Pegel von 0 bis 1023</translation>
    </message>
    <message>
        <source>a step from 0 to %1</source>
        <translation>eine Stufe von 0 bis %1</translation>
    </message>
    <message>
        <source>a pitch from -12 to +12</source>
        <translation>eine Tonhöhe von -12 bis +12</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>ein oder aus</translation>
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
        <translation>Sub-Mix</translation>
    </message>
    <message>
        <source>-1 Oct</source>
        <translation>-1 Okt</translation>
    </message>
    <message>
        <source>-2 Oct</source>
        <translation>-2 Okt</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>Low Pass</source>
        <translation>Tiefpass</translation>
    </message>
    <message>
        <source>High Pass</source>
        <translation>Hochpass</translation>
    </message>
    <message>
        <source>1st Harmonic</source>
        <translation>1. Harmonische</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Eingangspegel</translation>
    </message>
    <message>
        <source>1st Harmonic Pitch</source>
        <translation>Tonhöhe 1. Harmonische</translation>
    </message>
    <message>
        <source>Wave Clip</source>
        <translation>Wellen-Clipping</translation>
    </message>
    <message>
        <source>Dominant Note Cut</source>
        <translation>Grundton unterdrücken</translation>
    </message>
    <message>
        <source>High Notes Cut</source>
        <translation>Hohe Töne unterdrücken</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Nicht gesendet: %1</translation>
    </message>
    <message>
        <source>Platform: the system&apos;s own look</source>
        <translation>Plattform: das Aussehen des Systems</translation>
    </message>
    <message>
        <source>Night: dark grey with teal</source>
        <translation>Nacht: Dunkelgrau mit Petrol</translation>
    </message>
    <message>
        <source>High contrast: black, white and yellow</source>
        <translation>Hoher Kontrast: Schwarz, Weiß und Gelb</translation>
    </message>
    <message>
        <source>Workbench: warm paper and copper</source>
        <translation>Werkbank: warmes Papier und Kupfer</translation>
    </message>
    <message>
        <source>Stage: deep blue with sharp edges</source>
        <translation>Bühne: tiefes Blau mit scharfen Kanten</translation>
    </message>
    <message>
        <source>Amplifier: black tolex and brass</source>
        <translation>Verstärker: schwarzes Tolex und Messing</translation>
    </message>
    <message>
        <source>Enclosure: olive steel and orange LEDs</source>
        <translation>Gehäuse: olivfarbener Stahl und orange LEDs</translation>
    </message>
    <message>
        <source>Terminal: amber on black</source>
        <translation>Terminal: Bernstein auf Schwarz</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>Fehler beim Laden der Datei: %1</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>La&amp;yout</source>
        <translation>La&amp;yout</translation>
    </message>
    <message>
        <source>&amp;Studio</source>
        <translation>&amp;Studio</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>L&amp;anguage</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Soun&amp;d</source>
        <translation>&amp;Klang</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>Verglei&amp;chen</translation>
    </message>
    <message>
        <source>Histor&amp;y</source>
        <translation>Verla&amp;uf</translation>
    </message>
    <message>
        <source>Tuning Fi&amp;lters</source>
        <translation>Stimmungsfilte&amp;r</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Konsole</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Presets</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Kein Gerät gefunden</translation>
    </message>
    <message>
        <source>Co&amp;nnect</source>
        <translation>Verbi&amp;nden</translation>
    </message>
    <message>
        <source>Opens or closes the pedal&apos;s port</source>
        <translation>Öffnet oder schließt den Anschluss des Pedals</translation>
    </message>
    <message>
        <source>Algorit&amp;hm</source>
        <translation>Algorit&amp;hmus</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithmus</translation>
    </message>
    <message>
        <source>U&amp;pload</source>
        <translation>Hoch&amp;laden</translation>
    </message>
    <message>
        <source>Uploads the chosen algorithm to the pedal</source>
        <translation>Überträgt den gewählten Algorithmus auf das Pedal</translation>
    </message>
    <message>
        <source>&amp;Read from pedal</source>
        <translation>Vom &amp;Pedal lesen</translation>
    </message>
    <message>
        <source>Reads the pedal&apos;s values, assignments and tuning</source>
        <translation>Liest die Werte, Zuweisungen und Stimmung des Pedals</translation>
    </message>
    <message>
        <source>St&amp;ore in pedal</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Stores the values in the pedal, kept through a power cycle</source>
        <translation>Speichert die Werte im Pedal; sie bleiben nach dem Ausschalten erhalten</translation>
    </message>
    <message>
        <source>&amp;Assign…</source>
        <translation>&amp;Zuweisen…</translation>
    </message>
    <message>
        <source>Puts the chosen parameters on the controls</source>
        <translation>Legt die gewählten Parameter auf die Regler</translation>
    </message>
    <message>
        <source>Set foots&amp;witch mode</source>
        <translation>Fußschalter-&amp;Modus</translation>
    </message>
    <message>
        <source>Sends the short and long press choices</source>
        <translation>Sendet die Wahl für kurzes und langes Drücken</translation>
    </message>
    <message>
        <source>Set tunin&amp;g</source>
        <translation>Stimmun&amp;g</translation>
    </message>
    <message>
        <source>Sends the chosen tuning</source>
        <translation>Sendet die gewählte Stimmung</translation>
    </message>
    <message>
        <source>Pedal:</source>
        <translation>Pedal:</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Upgrade mode</source>
        <translation>Update-Modus</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lese…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Serial %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>The algorithm Upload sends</source>
        <translation>Der Algorithmus, den Hochladen sendet</translation>
    </message>
    <message>
        <source>The algorithm Upload sends; the pedal reported version %1</source>
        <translation>Der Algorithmus, den Hochladen sendet; das Pedal meldete Version %1</translation>
    </message>
    <message>
        <source>Disco&amp;nnect</source>
        <translation>Tre&amp;nnen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>No pedal found</source>
        <translation>Kein Pedal gefunden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load Preset</source>
        <translation>P&amp;reset laden</translation>
    </message>
    <message>
        <source>&amp;Save Preset</source>
        <translation>Preset &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Recent Presets</source>
        <translation>&amp;Zuletzt verwendet</translation>
    </message>
    <message>
        <source>&amp;Back Up Pedal…</source>
        <translation>Pedal si&amp;chern…</translation>
    </message>
    <message>
        <source>R&amp;estore Pedal…</source>
        <translation>Pedal &amp;wiederherstellen…</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>Verl&amp;auf…</translation>
    </message>
    <message>
        <source>Co&amp;mpare…</source>
        <translation>&amp;Vergleichen…</translation>
    </message>
    <message>
        <source>Load &amp;IR</source>
        <translation>IR &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Connection</source>
        <translation>&amp;Verbindung</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Look</source>
        <translation>&amp;Aussehen</translation>
    </message>
    <message>
        <source>&amp;MIDI</source>
        <translation>&amp;MIDI</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Kanal</translation>
    </message>
    <message>
        <source>&amp;Enable All Parameters</source>
        <translation>Alle &amp;Parameter freigeben</translation>
    </message>
    <message>
        <source>&amp;Upload Tuning Data</source>
        <translation>Stimmungs&amp;daten hochladen</translation>
    </message>
    <message>
        <source>&amp;Note Cut</source>
        <translation>&amp;Tonunterdrückung</translation>
    </message>
    <message>
        <source>&amp;Tuning Filters</source>
        <translation>Stimmungs&amp;filter</translation>
    </message>
    <message>
        <source>Firmware &amp;Upgrade</source>
        <translation>&amp;Firmware-Update</translation>
    </message>
    <message>
        <source>Upgrade &amp;Mode</source>
        <translation>Update-&amp;Modus</translation>
    </message>
    <message>
        <source>&amp;Start Firmware Upgrade</source>
        <translation>Firmware-Update &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>User &amp;Guide</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <source>&amp;Quick Start</source>
        <translation>&amp;Schnellstart</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>Su&amp;pport</translation>
    </message>
    <message>
        <source>Show &amp;Update Message</source>
        <translation>&amp;Update-Hinweis zeigen</translation>
    </message>
    <message>
        <source>Connection &amp;Doctor…</source>
        <translation>Verbindungs-&amp;Doktor…</translation>
    </message>
    <message>
        <source>Save Diagnostic &amp;Report…</source>
        <translation>Diagnosebericht spei&amp;chern…</translation>
    </message>
    <message>
        <source>Error loading file %1: %2</source>
        <translation>Fehler beim Laden der Datei %1: %2</translation>
    </message>
    <message>
        <source>Preset Librar&amp;y…</source>
        <translation>&amp;Preset-Bibliothek…</translation>
    </message>
    <message>
        <source>Export &amp;Gig Sheet…</source>
        <translation>&amp;Gig-Blatt exportieren…</translation>
    </message>
    <message>
        <source>Controls and Footswitch</source>
        <translation>Regler und Fußschalter</translation>
    </message>
    <message>
        <source>What Controls I to IV and the remote footswitch change, and what a short and a long press of the footswitch do; Assign and Set Footswitch Mode send them</source>
        <translation>Was die Regler I bis IV und der externe Fußschalter ändern und was kurzes und langes Drücken des Fußschalters bewirken; Zuweisen und Fußschalter-Modus senden es</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Change Preset</source>
        <translation>Preset wechseln</translation>
    </message>
    <message>
        <source>Footswitch Short Press:</source>
        <translation>Fußschalter kurz drücken:</translation>
    </message>
    <message>
        <source>Footswitch Long Press:</source>
        <translation>Fußschalter lang drücken:</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>Stimmen</translation>
    </message>
    <message>
        <source>The dry signal and the octave voices&apos; levels</source>
        <translation>Das trockene Signal und die Pegel der Oktavstimmen</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Klangfarbe</translation>
    </message>
    <message>
        <source>The filters and the tracking range</source>
        <translation>Die Filter und der Tracking-Bereich</translation>
    </message>
    <message>
        <source>Harmonic</source>
        <translation>Harmonische</translation>
    </message>
    <message>
        <source>The first harmonic&apos;s level and pitch</source>
        <translation>Pegel und Tonhöhe der ersten Harmonischen</translation>
    </message>
    <message>
        <source>The wave voice, its clipping and the split</source>
        <translation>Die Wellenstimme, ihr Clipping und der Split</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>The level into the octave effect; the dry signal keeps its own</source>
        <translation>Der Pegel in den Oktav-Effekt; das trockene Signal behält seinen eigenen</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Chooses the notes the pedal cuts</source>
        <translation>Wählt die Töne, die das Pedal unterdrückt</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Tracking</translation>
    </message>
    <message>
        <source>The guitar&apos;s tuning and the notes the tracking leaves out</source>
        <translation>Die Stimmung der Gitarre und die Töne, die das Tracking auslässt</translation>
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
        <translation>geändert</translation>
    </message>
    <message>
        <source>The values differ from the preset&apos;s file</source>
        <translation>Die Werte weichen von der Datei des Presets ab</translation>
    </message>
    <message>
        <source>Sa&amp;ve Changes to Preset</source>
        <translation>Änderungen im Preset s&amp;ichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Writes the values to the preset&apos;s file</source>
        <translation>Schreibt die Werte in die Datei des Presets</translation>
    </message>
    <message>
        <source>Save Preset in Library &amp;As…</source>
        <translation>Preset in &amp;der Bibliothek speichern als…</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Sichern als…</translation>
    </message>
    <message>
        <source>Puts the values into the library under a name</source>
        <translation>Legt die Werte unter einem Namen in die Bibliothek</translation>
    </message>
    <message>
        <source>Rever&amp;t Preset</source>
        <translation>Pr&amp;eset zurücksetzen</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Loads the preset&apos;s file again (one undo step)</source>
        <translation>Lädt die Datei des Presets erneut (ein Rückgängig-Schritt)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Gesichert: %1</translation>
    </message>
    <message>
        <source>Name of the preset:</source>
        <translation>Name des Presets:</translation>
    </message>
    <message>
        <source>The Preset folder itself</source>
        <translation>Der Preset-Ordner selbst</translation>
    </message>
    <message>
        <source>Save %1 into the bank:</source>
        <translation>%1 in der Bank speichern:</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gesichert als %1</translation>
    </message>
    <message>
        <source>Reverted to %1</source>
        <translation>Zurückgesetzt auf %1</translation>
    </message>
    <message>
        <source>Preset Library</source>
        <translation>Preset-Bibliothek</translation>
    </message>
    <message>
        <source>Search name, bank or tag</source>
        <translation>Name, Bank oder Tag suchen</translation>
    </message>
    <message>
        <source>Search presets</source>
        <translation>Presets suchen</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Nach Name</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Audition</source>
        <translation>Vorhören</translation>
    </message>
    <message>
        <source>The arrow keys load the next or previous preset at once</source>
        <translation>Die Pfeiltasten laden sofort das nächste oder vorige Preset</translation>
    </message>
    <message>
        <source>Enter or a double click loads the preset</source>
        <translation>Eingabetaste oder Doppelklick lädt das Preset</translation>
    </message>
    <message>
        <source>The chosen preset&apos;s values</source>
        <translation>Die Werte des gewählten Presets</translation>
    </message>
    <message>
        <source>Choose a preset to see its values here, beside the editor&apos;s.</source>
        <translation>Wähle ein Preset, um seine Werte hier neben denen des Editors zu sehen.</translation>
    </message>
    <message>
        <source>No presets yet. File → Save Preset keeps the pedal&apos;s values here; each folder inside the Preset folder is a bank.</source>
        <translation>Noch keine Presets. Datei → Preset speichern legt die Werte des Pedals hier ab; jeder Ordner im Preset-Ordner ist eine Bank.</translation>
    </message>
    <message>
        <source>No preset matches.</source>
        <translation>Kein Preset passt.</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>L&amp;aden</translation>
    </message>
    <message>
        <source>&amp;Add to Setlist</source>
        <translation>Zur Setlist &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;New Setlist…</source>
        <translation>&amp;Neue Setlist…</translation>
    </message>
    <message>
        <source>Take the &amp;Star Away</source>
        <translation>Favorit &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Star</source>
        <translation>Als &amp;Favorit</translation>
    </message>
    <message>
        <source>&amp;Tags…</source>
        <translation>&amp;Tags…</translation>
    </message>
    <message>
        <source>Tags of %1, separated by commas:</source>
        <translation>Tags von %1, durch Kommas getrennt:</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Umbenennen…</translation>
    </message>
    <message>
        <source>New name of %1:</source>
        <translation>Neuer Name für %1:</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>&amp;Move to Bank…</source>
        <translation>In Bank &amp;verschieben…</translation>
    </message>
    <message>
        <source>Move %1 to the bank (empty: the Preset folder itself):</source>
        <translation>%1 in die Bank verschieben (leer: der Preset-Ordner selbst):</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>%1 in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>&amp;New Bank…</source>
        <translation>&amp;Neue Bank…</translation>
    </message>
    <message>
        <source>Name of the new bank:</source>
        <translation>Name der neuen Bank:</translation>
    </message>
    <message>
        <source>&amp;Import Preset…</source>
        <translation>Preset &amp;importieren…</translation>
    </message>
    <message>
        <source>Import &amp;Folder…</source>
        <translation>&amp;Ordner importieren…</translation>
    </message>
    <message>
        <source>&amp;Export Bank…</source>
        <translation>Bank e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Firmware upgrade failed: %1: %2</source>
        <translation>Firmware-Aktualisierung fehlgeschlagen: %1: %2</translation>
    </message>
    <message>
        <source>The pedal did not answer within %1 s of its restart. If it waits in its bootloader, start the upgrade again; if not, unplug it, plug it in again and press Request.</source>
        <translation>Das Pedal hat binnen %1 s nach dem Neustart nicht geantwortet. Wartet es im Bootloader, starte die Aktualisierung erneut; sonst zieh es ab, steck es wieder an und drücke Request.</translation>
    </message>
    <message>
        <source>The pedal restarted with firmware %1, not %2</source>
        <translation>Das Pedal ist mit Firmware %1 neu gestartet, nicht mit %2</translation>
    </message>
    <message>
        <source>Firmware %1 is running</source>
        <translation>Firmware %1 läuft</translation>
    </message>
    <message>
        <source>Firmware upgrade failed: block %1 at 0x%2 reads back different from the image</source>
        <translation>Firmware-Aktualisierung fehlgeschlagen: Block %1 bei 0x%2 liest sich anders als das Abbild</translation>
    </message>
    <message>
        <source>This bootloader belongs to another device (ID 0x%1); nothing was erased</source>
        <translation>Dieser Bootloader gehört zu einem anderen Gerät (ID 0x%1); nichts wurde gelöscht</translation>
    </message>
    <message>
        <source>Nothing was read from this pedal since the editor started, so its settings cannot be kept in the history before the upgrade. Upgrade anyway?</source>
        <translation>Seit dem Start des Editors wurde nichts von diesem Pedal gelesen, daher können seine Einstellungen vor der Aktualisierung nicht im Verlauf aufbewahrt werden. Trotzdem aktualisieren?</translation>
    </message>
    <message>
        <source>The flash refused the first block although it was erased: it is write-protected. The editor cannot lift the protection; the pedal&apos;s maker can.</source>
        <translation>Der Flash hat den ersten Block trotz Löschung abgelehnt: Er ist schreibgeschützt. Der Editor kann den Schutz nicht aufheben, der Hersteller des Pedals schon.</translation>
    </message>
    <message>
        <source>The upgrade did not finish. The pedal waits in its bootloader; start the upgrade again — the bootloader cannot be erased, so this always works.</source>
        <translation>Die Aktualisierung wurde nicht beendet. Das Pedal wartet in seinem Bootloader; starte die Aktualisierung erneut – der Bootloader kann nicht gelöscht werden, daher klappt das immer.</translation>
    </message>
    <message>
        <source>The pedal answers only as its bootloader: an upgrade did not finish. Start the upgrade again — the bootloader cannot be erased, so this always works.</source>
        <translation>Das Pedal antwortet nur als Bootloader: Eine Aktualisierung wurde nicht beendet. Starte die Aktualisierung erneut – der Bootloader kann nicht gelöscht werden, daher klappt das immer.</translation>
    </message>
    <message>
        <source>Firmware Upgrade Complete, device will now restart</source>
        <translation>Firmware-Aktualisierung abgeschlossen, das Gerät startet jetzt neu</translation>
    </message>
    <message>
        <source>%1 found, click Connect</source>
        <translation>%1 gefunden, klicke auf Verbinden</translation>
    </message>
    <message>
        <source>This parameter is currently assigned and cannot be controlled from here</source>
        <translation>Dieser Parameter ist zugewiesen und lässt sich hier nicht einstellen</translation>
    </message>
    <message>
        <source>These parameters are currently assigned and cannot be controlled from here: </source>
        <translation>Diese Parameter sind zugewiesen und lassen sich hier nicht einstellen: </translation>
    </message>
    <message>
        <source>Make sure you have uploaded a tuning before setting this parameter</source>
        <translation>Lade zuerst eine Stimmung hoch, bevor du diesen Parameter setzt</translation>
    </message>
    <message>
        <source>No tuning selected, Select a tuning before assigning this parameter</source>
        <translation>Keine Stimmung gewählt: Wähle eine Stimmung, bevor du diesen Parameter zuweist</translation>
    </message>
    <message>
        <source>This tuning has not been implemented yet :( But feel free to get in touch to speed up!</source>
        <translation>Diese Stimmung gibt es noch nicht :( Melde dich gern, das beschleunigt es!</translation>
    </message>
    <message>
        <source>Error saving file: %1</source>
        <translation>Fehler beim Speichern der Datei: %1</translation>
    </message>
    <message>
        <source>Nothing was read from the pedal in this connection, so nothing is recorded before it is changed</source>
        <translation>In dieser Verbindung wurde nichts vom Pedal gelesen, daher wird vor einer Änderung nichts aufgezeichnet</translation>
    </message>
    <message>
        <source>File saved successfully: %1</source>
        <translation>Datei gespeichert: %1</translation>
    </message>
    <message>
        <source>No preset was loaded or saved.</source>
        <translation>Es wurde kein Preset geladen oder gespeichert.</translation>
    </message>
    <message>
        <source>File loaded successfully: %1</source>
        <translation>Datei geladen: %1</translation>
    </message>
    <message>
        <source>Load the preset %1?</source>
        <translation>Das Preset %1 laden?</translation>
    </message>
    <message>
        <source>%1 changed since it was loaded. Replace it with the editor&apos;s values?</source>
        <translation>%1 hat sich seit dem Laden geändert. Durch die Werte des Editors ersetzen?</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>Firmware image</source>
        <translation>Firmware-Abbild</translation>
    </message>
    <message>
        <source>Choose the firmware</source>
        <translation>Firmware wählen</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Blocks written</source>
        <translation>Geschriebene Blöcke</translation>
    </message>
    <message>
        <source>Bootloader path</source>
        <translation>Weg zum Bootloader</translation>
    </message>
    <message>
        <source>How the upgrade talks to the bootloader</source>
        <translation>Wie die Aktualisierung mit dem Bootloader spricht</translation>
    </message>
    <message>
        <source>block %v of %m</source>
        <translation>Block %v von %m</translation>
    </message>
    <message>
        <source>checked %v of %m</source>
        <translation>%v von %m geprüft</translation>
    </message>
    <message>
        <source>Blocks checked</source>
        <translation>Geprüfte Blöcke</translation>
    </message>
    <message>
        <source>Gig View</source>
        <translation>Bühnenansicht</translation>
    </message>
    <message>
        <source>Space, Right, Down or Page Down loads the next preset; Left, Up or Page Up the previous</source>
        <translation>Leertaste, Rechts, Runter oder Bild ab lädt das nächste Preset; Links, Hoch oder Bild auf das vorige</translation>
    </message>
    <message>
        <source>Space, → or Page Down: next preset    ← or Page Up: previous    Escape: close</source>
        <translation>Leertaste, → oder Bild ab: nächstes Preset    ← oder Bild auf: voriges    Esc: schließen</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (fehlt)</translation>
    </message>
    <message>
        <source>Gig View – %1</source>
        <translation>Bühnenansicht – %1</translation>
    </message>
    <message>
        <source>This setlist is empty.</source>
        <translation>Diese Setlist ist leer.</translation>
    </message>
    <message>
        <source>Next: %1  ▶</source>
        <translation>Nächstes: %1  ▶</translation>
    </message>
    <message>
        <source>Last preset of the set</source>
        <translation>Letztes Preset des Sets</translation>
    </message>
    <message>
        <source>First preset of the set</source>
        <translation>Erstes Preset des Sets</translation>
    </message>
    <message>
        <source>◀  Previous: %1</source>
        <translation>◀  Voriges: %1</translation>
    </message>
    <message>
        <source>Setlist</source>
        <translation>Setlist</translation>
    </message>
    <message>
        <source>No setlists yet</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>New…</source>
        <translation>Neu…</translation>
    </message>
    <message>
        <source>New Setlist</source>
        <translation>Neue Setlist</translation>
    </message>
    <message>
        <source>Make an empty setlist</source>
        <translation>Eine leere Setlist anlegen</translation>
    </message>
    <message>
        <source>The setlist on stage: Space or Page Down loads the next preset</source>
        <translation>Die Setlist auf der Bühne: Leertaste oder Bild ab lädt das nächste Preset</translation>
    </message>
    <message>
        <source>The setlist&apos;s presets in order</source>
        <translation>Die Presets der Setlist in ihrer Reihenfolge</translation>
    </message>
    <message>
        <source>Drag presets here from the list above, or drag to reorder; Delete takes one out</source>
        <translation>Presets aus der Liste darüber hierher ziehen oder zum Umordnen ziehen; Entf nimmt eines heraus</translation>
    </message>
    <message>
        <source>Name of the new setlist:</source>
        <translation>Name der neuen Setlist:</translation>
    </message>
    <message>
        <source>&amp;Take Out of the Setlist</source>
        <translation>Aus der Setlist &amp;nehmen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Values side by side</source>
        <translation>Werte nebeneinander</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Keine Datei gewählt</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Datei wählen…</translation>
    </message>
    <message>
        <source>Load Pedal into Editor</source>
        <translation>Pedal in den Editor laden</translation>
    </message>
    <message>
        <source>Load File into Editor</source>
        <translation>Datei in den Editor laden</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Nothing to compare with yet: Request reads the pedal, Choose File… adds a preset or backup.</source>
        <translation>Noch nichts zum Vergleichen: Request liest das Pedal, Datei wählen… fügt ein Preset oder eine Sicherung hinzu.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Kept states of the pedal</source>
        <translation>Aufbewahrte Zustände des Pedals</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Zeit (UTC)</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Changed since the one before</source>
        <translation>Geändert seit dem vorigen</translation>
    </message>
    <message>
        <source>(the first kept)</source>
        <translation>(das erste aufbewahrte)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Aufbewahrt in %1</translation>
    </message>
    <message>
        <source>Nothing kept yet: the pedal&apos;s state is kept here before each change that overwrites it</source>
        <translation>Noch nichts aufbewahrt: Der Zustand des Pedals wird hier vor jeder Änderung aufbewahrt, die ihn überschreibt</translation>
    </message>
    <message>
        <source>No Tuning Selected</source>
        <translation>Keine Stimmung</translation>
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
        <translation>Warnung</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Connection Doctor</source>
        <translation>Verbindungs-Doktor</translation>
    </message>
    <message>
        <source>Checks of the connection</source>
        <translation>Prüfungen der Verbindung</translation>
    </message>
    <message>
        <source>&amp;Run Again</source>
        <translation>&amp;Erneut prüfen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copies the findings, for a message to support</source>
        <translation>Kopiert die Befunde für eine Nachricht an den Support</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Cause and fix</source>
        <translation>Ursache und Abhilfe</translation>
    </message>
    <message>
        <source>Fix: %1</source>
        <translation>Abhilfe: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 checks failed: the fix is beside each.</source>
        <translation>
            <numerusform>%n von %1 Prüfungen ist fehlgeschlagen: Die Abhilfe steht daneben.</numerusform>
            <numerusform>%n von %1 Prüfungen sind fehlgeschlagen: Die Abhilfe steht jeweils daneben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every check passed or warned (%n warnings).</source>
        <translation>
            <numerusform>Jede Prüfung bestanden oder gewarnt (%n Warnung).</numerusform>
            <numerusform>Jede Prüfung bestanden oder gewarnt (%n Warnungen).</numerusform>
        </translation>
    </message>
    <message>
        <source>Every check passed.</source>
        <translation>Jede Prüfung bestanden.</translation>
    </message>
    <message>
        <source>Note Cut</source>
        <translation>Tonunterdrückung</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Holen</translation>
    </message>
    <message>
        <source>Reading the notes back from the pedal is not available</source>
        <translation>Die Töne lassen sich nicht vom Pedal zurücklesen</translation>
    </message>
    <message>
        <source>Tuning Filters</source>
        <translation>Stimmungsfilter</translation>
    </message>
    <message>
        <source>Gain of the note filters against frequency</source>
        <translation>Verstärkung der Notenfilter über der Frequenz</translation>
    </message>
    <message>
        <source>&amp;Filters:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>&amp;Tuning:</source>
        <translation>&amp;Stimmung:</translation>
    </message>
    <message>
        <source>%1 string</source>
        <translation>%1-Saite</translation>
    </message>
    <message>
        <source>No tuning selected: no strings to mark</source>
        <translation>Keine Stimmung gewählt: keine Saiten zu markieren</translation>
    </message>
    <message>
        <source>Deepest cut at each open string:</source>
        <translation>Tiefster Schnitt an jeder leeren Saite:</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequenz (Hz)</translation>
    </message>
    <message>
        <source>Gain (dB)</source>
        <translation>Verstärkung (dB)</translation>
    </message>
    <message>
        <source>Set on the pedal itself; shown here as last read.</source>
        <translation>Wird am Pedal selbst eingestellt; hier wie zuletzt gelesen gezeigt.</translation>
    </message>
    <message>
        <source>Presets and backups (*.txt *.json)</source>
        <translation>Presets und Sicherungen (*.txt *.json)</translation>
    </message>
    <message>
        <source>Setlist: %1</source>
        <translation>Setlist: %1</translation>
    </message>
    <message>
        <source>Bank: %1</source>
        <translation>Bank: %1</translation>
    </message>
    <message>
        <source>No setlists and no presets yet: a gig sheet needs one of them.</source>
        <translation>Noch keine Setlists und keine Presets: Ein Gig-Blatt braucht eines davon.</translation>
    </message>
    <message>
        <source>Print the gig sheet of:</source>
        <translation>Gig-Blatt drucken für:</translation>
    </message>
    <message>
        <source>Export Gig Sheet</source>
        <translation>Gig-Blatt exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>%1 pedals are connected. Which one shall the editor open?</source>
        <translation>%1 Pedale sind angeschlossen. Welches soll der Editor öffnen?</translation>
    </message>
    <message>
        <source>%1 pedals found: Connection → Connect opens the last one found</source>
        <translation>%1 Pedale gefunden: Verbindung → Verbinden öffnet das zuletzt gefundene</translation>
    </message>
    <message>
        <source>Upgrade path: %1</source>
        <translation>Update-Weg: %1</translation>
    </message>
    <message>
        <source>Raw value: 0x%1</source>
        <translation>Rohwert: 0x%1</translation>
    </message>
    <message>
        <source>None loaded</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <translation>Ressource %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Error loading resource: %1</source>
        <translation>Fehler beim Laden der Ressource: %1</translation>
    </message>
    <message>
        <source>Upload the selected algorithm?</source>
        <translation>Den gewählten Algorithmus hochladen?</translation>
    </message>
    <message>
        <source>Not a valid hexadecimal message: %1</source>
        <translation>Keine gültige Hexadezimal-Nachricht: %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Not a valid WAV file: %1</source>
        <translation>Keine gültige WAV-Datei: %1</translation>
    </message>
    <message>
        <source>Too few samples: the file has %1, %2 takes %3</source>
        <translation>Zu wenige Samples: Die Datei hat %1, %2 braucht %3</translation>
    </message>
    <message>
        <source>Selected file data:<byte value="xd"/>
Name: %1<byte value="xd"/>
Size: %2<byte value="xd"/>
Sample rate: %3<byte value="xd"/>
Bits per sample: %4</source>
        <translation>Daten der gewählten Datei:<byte value="xd"/>
Name: %1<byte value="xd"/>
Größe: %2<byte value="xd"/>
Abtastrate: %3<byte value="xd"/>
Bits pro Sample: %4</translation>
    </message>
    <message>
        <source>Connection to bootloader failed</source>
        <translation>Verbindung zum Bootloader fehlgeschlagen</translation>
    </message>
    <message>
        <source>Connection to bootloader succeeded, ready for firmware upgrade</source>
        <translation>Verbindung zum Bootloader hergestellt, bereit für die Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>Error loading parameter addresses: %1</source>
        <translation>Fehler beim Laden der Parameteradressen: %1</translation>
    </message>
    <message>
        <source>Save Parameters to pedal?</source>
        <translation>Parameter im Pedal speichern?</translation>
    </message>
    <message>
        <source>Upload Assignments?</source>
        <translation>Zuweisungen hochladen?</translation>
    </message>
    <message>
        <source>The backup was made with algorithm version %1; the pedal has %2. Restore anyway?</source>
        <translation>Die Sicherung wurde mit Algorithmus-Version %1 erstellt; das Pedal hat %2. Trotzdem wiederherstellen?</translation>
    </message>
    <message>
        <source>The pedal differs from the backup after the restore:</source>
        <translation>Das Pedal weicht nach der Wiederherstellung von der Sicherung ab:</translation>
    </message>
    <message>
        <source>The pedal&apos;s history could not be written: %1</source>
        <translation>Der Verlauf des Pedals konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Upload Tuning Data?</source>
        <translation>Stimmungsdaten hochladen?</translation>
    </message>
    <message>
        <source>Set new tuning?</source>
        <translation>Neue Stimmung setzen?</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Keine Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>Open the firmware upgrade now?</source>
        <translation>Die Firmware-Aktualisierung jetzt öffnen?</translation>
    </message>
    <message>
        <source>No recent presets</source>
        <translation>Keine zuletzt verwendeten Presets</translation>
    </message>
    <message>
        <source>Back up the pedal&apos;s settings first?</source>
        <translation>Zuerst die Einstellungen des Pedals sichern?</translation>
    </message>
    <message>
        <source>Pedal restored from: %1</source>
        <translation>Pedal wiederhergestellt aus: %1</translation>
    </message>
    <message>
        <source>Save Diagnostic Report</source>
        <translation>Diagnosebericht speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Editor Version: </source>
        <translation>Editor-Version: </translation>
    </message>
    <message>
        <source>Device Serial: </source>
        <translation>Seriennummer: </translation>
    </message>
    <message>
        <source>New version available:</source>
        <translation>Neue Version verfügbar:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>this text; COMMAND --help tells about one command</source>
        <translation>dieser Text; COMMAND --help erklärt einen Befehl</translation>
    </message>
    <message>
        <source>the editor&apos;s version</source>
        <translation>die Version des Editors</translation>
    </message>
    <message>
        <source>list the serial port PATH as one more pedal (repeatable)</source>
        <translation>den seriellen Port PATH als weiteres Pedal aufführen (wiederholbar)</translation>
    </message>
    <message>
        <source>use the built-in emulated pedal (in its bootloader); it starts afresh every run</source>
        <translation>das eingebaute emulierte Pedal verwenden (in seinem Bootloader); es beginnt jedes Mal neu</translation>
    </message>
    <message>
        <source>print the result as JSON</source>
        <translation>das Ergebnis als JSON ausgeben</translation>
    </message>
    <message>
        <source>print the debug console&apos;s lines on stderr</source>
        <translation>die Zeilen der Debug-Konsole auf stderr ausgeben</translation>
    </message>
    <message>
        <source>no progress bars</source>
        <translation>keine Fortschrittsbalken</translation>
    </message>
    <message>
        <source>speak en, it, de, fr, es or ja (default: LANG); --json is the same in all</source>
        <translation>en, it, de, fr, es oder ja sprechen (Standard: LANG); --json ist in allen gleich</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the pedal, a file or the site failed, 2 usage.</source>
        <translation>Exit-Status: 0 erledigt, 1 Pedal, Datei oder Website fehlgeschlagen, 2 Aufruf.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Aufruf</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>dieser Text</translation>
    </message>
    <message>
        <source>put a parameter on a control</source>
        <translation>einen Parameter auf einen Regler legen</translation>
    </message>
    <message>
        <source>Puts a parameter on a control and uploads the assignments. CONTROL is 1-4 (or I-IV)
or remote; PARAM a parameter that control offers, bypass or preset for the remote
footswitch, or none.</source>
        <translation>Legt einen Parameter auf einen Regler und lädt die Zuweisungen hoch. CONTROL ist 1-4 (oder I-IV) oder remote; PARAM ein Parameter, den dieser Regler bietet, bypass oder preset für den externen Fußschalter, oder none.</translation>
    </message>
    <message>
        <source>1-4, I-IV or remote</source>
        <translation>1-4, I-IV oder remote</translation>
    </message>
    <message>
        <source>a parameter the control offers, or none (alone: what it offers)</source>
        <translation>ein Parameter, den der Regler bietet, oder none (allein: was er bietet)</translation>
    </message>
    <message>
        <source>everything the pedal holds, to a JSON file</source>
        <translation>alles, was das Pedal hält, in eine JSON-Datei</translation>
    </message>
    <message>
        <source>Reads everything the editor can read from the pedal (versions, effect number,
footswitch mode, assignments, tuning, the fifteen values) into a JSON backup, written
atomically; the default name holds the pedal&apos;s serial number and the date.</source>
        <translation>Liest alles, was der Editor vom Pedal lesen kann (Versionen, Effektnummer, Fußschalter-Modus, Zuweisungen, Stimmung, die fünfzehn Werte), in eine JSON-Sicherung, atomar geschrieben; der Standardname enthält die Seriennummer des Pedals und das Datum.</translation>
    </message>
    <message>
        <source>default: a new file in the Backups folder; a folder; - for output</source>
        <translation>Standard: eine neue Datei im Ordner Backups; ein Ordner; - für die Ausgabe</translation>
    </message>
    <message>
        <source>a note filter&apos;s coefficient table (no pedal needed)</source>
        <translation>die Koeffiziententabelle eines Notenfilters (ohne Pedal)</translation>
    </message>
    <message>
        <source>Prints the peaking filter on NOTE (A1 to G#5) as the console&apos;s calculator does:
Q (default 11) and gain in dB (default -6; positive boosts).</source>
        <translation>Gibt das Peaking-Filter auf NOTE (A1 bis G#5) aus, wie der Rechner der Konsole: Q (Standard 11) und Verstärkung in dB (Standard -6; positiv hebt an).</translation>
    </message>
    <message>
        <source>A1 to G#5</source>
        <translation>A1 bis G#5</translation>
    </message>
    <message>
        <source>the filter&apos;s Q (default 11)</source>
        <translation>die Güte Q des Filters (Standard 11)</translation>
    </message>
    <message>
        <source>the gain in dB (default -6)</source>
        <translation>die Verstärkung in dB (Standard -6)</translation>
    </message>
    <message>
        <source>the completion script for a shell</source>
        <translation>das Vervollständigungsskript für eine Shell</translation>
    </message>
    <message>
        <source>Prints the completion script for bash, zsh or fish, as the package installs it:
source &lt;(corvid-cli completion bash).</source>
        <translation>Gibt das Vervollständigungsskript für bash, zsh oder fish aus, wie das Paket es installiert: source &lt;(corvid-cli completion bash).</translation>
    </message>
    <message>
        <source>bash, zsh or fish</source>
        <translation>bash, zsh oder fish</translation>
    </message>
    <message>
        <source>the parameters that differ between two states</source>
        <translation>die Parameter, die sich zwischen zwei Zuständen unterscheiden</translation>
    </message>
    <message>
        <source>Compares the fifteen values of A and B, each pedal (read now) or a file: a preset, a
backup or a history entry. Prints each parameter that differs, raw and in the control&apos;s
terms. Exit status, as diff&apos;s: 0 the same, 1 they differ, 2 trouble (a side that cannot
be read, or a usage error).</source>
        <translation>Vergleicht die fünfzehn Werte von A und B, jeweils pedal (jetzt gelesen) oder eine Datei: ein Preset, eine Sicherung oder ein Verlaufseintrag. Gibt jeden abweichenden Parameter aus, roh und in den Begriffen des Reglers. Exit-Status wie bei diff: 0 gleich, 1 verschieden, 2 Problem (eine Seite, die sich nicht lesen lässt, oder ein Aufruffehler).</translation>
    </message>
    <message>
        <source>pedal, or a preset, backup or history file</source>
        <translation>pedal, oder eine Preset-, Sicherungs- oder Verlaufsdatei</translation>
    </message>
    <message>
        <source>why the pedal cannot be reached, and the fix</source>
        <translation>warum das Pedal nicht erreichbar ist, und die Abhilfe</translation>
    </message>
    <message>
        <source>Checks the connection step by step and says for each check pass, warn or fail,
its cause and its fix: the USB bridges, the port and who may open it, the udev
rule, programs holding the port (ModemManager, brltty, a terminal), the bridge&apos;s
latency timer, and a Request over the line; on Windows the FTDI driver and its
version, the pedal&apos;s COM port and its latency timer. Exit 1 when a check fails.</source>
        <translation>Prüft die Verbindung Schritt für Schritt und nennt für jede Prüfung pass, warn oder fail, ihre Ursache und die Abhilfe: die USB-Bridges, den Port und wer ihn öffnen darf, die udev-Regel, Programme, die den Port halten (ModemManager, brltty, ein Terminal), den Latency-Timer der Bridge und eine Request über die Leitung; unter Windows den FTDI-Treiber und seine Version, den COM-Port des Pedals und seinen Latency-Timer. Exit 1, wenn eine Prüfung fehlschlägt.</translation>
    </message>
    <message>
        <source>read or erase a range of the pedal&apos;s EEPROM</source>
        <translation>einen Bereich des EEPROMs des Pedals lesen oder löschen</translation>
    </message>
    <message>
        <source>read: reads addresses N to M (default 0 to 16383) and prints the console&apos;s labelled
lines, or writes the bytes to FILE. erase: erases N to M; since it cannot be undone
it asks first on a terminal, and elsewhere needs --yes (exit 2 without). N and M are
whole numbers from 0 to 65535, N not after M.</source>
        <translation>read: liest die Adressen N bis M (Standard 0 bis 16383) und gibt die beschrifteten Zeilen der Konsole aus oder schreibt die Bytes in FILE. erase: löscht N bis M; weil das nicht rückgängig zu machen ist, fragt es auf einem Terminal zuerst und braucht sonst --yes (Exit 2 ohne). N und M sind ganze Zahlen von 0 bis 65535, N nicht nach M.</translation>
    </message>
    <message>
        <source>print or save addresses N to M</source>
        <translation>Adressen N bis M ausgeben oder speichern</translation>
    </message>
    <message>
        <source>erase addresses N to M</source>
        <translation>Adressen N bis M löschen</translation>
    </message>
    <message>
        <source>the first address (default 0)</source>
        <translation>die erste Adresse (Standard 0)</translation>
    </message>
    <message>
        <source>the last address (default 16383)</source>
        <translation>die letzte Adresse (Standard 16383)</translation>
    </message>
    <message>
        <source>write the bytes to FILE (- for standard output)</source>
        <translation>die Bytes in FILE schreiben (- für die Standardausgabe)</translation>
    </message>
    <message>
        <source>do not ask</source>
        <translation>nicht fragen</translation>
    </message>
    <message>
        <source>upgrade the firmware through the bootloader</source>
        <translation>die Firmware über den Bootloader aktualisieren</translation>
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
        <translation>Aktualisiert die Firmware des Pedals: verbindet im Update-Modus (das Pedal muss in seinem Bootloader sein), löscht den Flash, schreibt IMAGE (Standard: die eingebaute Firmware_5) in 256-Byte-Blöcken, den Versionseintrag (die Version ist die letzte Ziffer des Abbildnamens oder --firmware-version) und startet sie. IMAGE ist roh (.bin) oder Intel HEX (.hex); eines, das kein Programm für den Chip des Pedals ist oder ein Bootloader eines anderen Chips, wird abgelehnt, bevor etwas gelöscht wird. Jeder Schritt muss bestätigt werden; der erste, der es nicht wird, beendet den Lauf (Exit 1). Nimmt der Port 8E1 und antwortet der Bootloader auf Get, gehen die Bytes jedes Schritts in einem Schreibvorgang (der schnelle Weg) und jeder Block wird vor dem Start zurückgelesen (--no-verify lässt es aus); sonst 8N1 mit einer Pause nach jedem Byte, wie --paced es verlangt, zurückgelesen nur mit --verify. Auf einem Terminal fragt es zuerst; sonst braucht es --yes (Exit 2 ohne).</translation>
    </message>
    <message>
        <source>a firmware image (default: the built-in one)</source>
        <translation>ein Firmware-Abbild (Standard: das eingebaute)</translation>
    </message>
    <message>
        <source>read every block back and compare</source>
        <translation>jeden Block zurücklesen und vergleichen</translation>
    </message>
    <message>
        <source>do not read the blocks back</source>
        <translation>die Blöcke nicht zurücklesen</translation>
    </message>
    <message>
        <source>the version when IMAGE&apos;s name does not end in it</source>
        <translation>die Version, wenn der Name von IMAGE nicht auf sie endet</translation>
    </message>
    <message>
        <source>8N1 with a pause after every byte, never 8E1</source>
        <translation>8N1 mit einer Pause nach jedem Byte, nie 8E1</translation>
    </message>
    <message>
        <source>what a short and a long press do</source>
        <translation>was kurzes und langes Drücken bewirken</translation>
    </message>
    <message>
        <source>Sets what a short and a long press do: each bypass or preset. Alone, says what they do
now.</source>
        <translation>Legt fest, was kurzes und langes Drücken bewirken: jeweils bypass oder preset. Allein sagt es, was sie jetzt tun.</translation>
    </message>
    <message>
        <source>bypass or preset</source>
        <translation>bypass oder preset</translation>
    </message>
    <message>
        <source>the pedal&apos;s states kept before each change</source>
        <translation>die vor jeder Änderung aufbewahrten Zustände des Pedals</translation>
    </message>
    <message>
        <source>Before Save Parameters, Assign, Set Footswitch Mode, Set Tuning, a restore or a firmware
upgrade, the editor keeps the pedal&apos;s state as last read in that connection (the newest
100, in the History folder beside the presets). list (the default) numbers them with
their time, operation and what changed since the one before; show N prints entry N&apos;s
backup; restore N puts it back into the pedal as restore does.</source>
        <translation>Vor Save Parameters, Assign, Set Footswitch Mode, Set Tuning, einer Wiederherstellung oder einer Firmware-Aktualisierung bewahrt der Editor den Zustand des Pedals auf, wie er in dieser Verbindung zuletzt gelesen wurde (die neuesten 100, im Ordner History neben den Presets). list (Standard) nummeriert sie mit Zeit, Vorgang und was sich seit dem vorigen geändert hat; show N gibt die Sicherung von Eintrag N aus; restore N spielt sie ins Pedal zurück wie restore.</translation>
    </message>
    <message>
        <source>number the entries</source>
        <translation>die Einträge nummerieren</translation>
    </message>
    <message>
        <source>print entry N&apos;s backup</source>
        <translation>die Sicherung von Eintrag N ausgeben</translation>
    </message>
    <message>
        <source>put entry N back into the pedal</source>
        <translation>Eintrag N ins Pedal zurückspielen</translation>
    </message>
    <message>
        <source>the entry&apos;s number in the list</source>
        <translation>die Nummer des Eintrags in der Liste</translation>
    </message>
    <message>
        <source>restore another algorithm version&apos;s state too</source>
        <translation>auch den Zustand einer anderen Algorithmus-Version wiederherstellen</translation>
    </message>
    <message>
        <source>versions, footswitch mode, tuning, assignments, parameters</source>
        <translation>Versionen, Fußschalter-Modus, Stimmung, Zuweisungen, Parameter</translation>
    </message>
    <message>
        <source>Reads the pedal&apos;s device information: firmware and algorithm versions, effect
number, footswitch mode, tuning, control assignments and the fifteen parameters
(name, raw value, value in its units: a level in percent, a pitch in semitones)
as the windows show them.</source>
        <translation>Liest die Geräteinformationen des Pedals: Firmware- und Algorithmus-Version, Effektnummer, Fußschalter-Modus, Stimmung, Reglerzuweisungen und die fünfzehn Parameter (Name, Rohwert, Wert in seinen Einheiten: ein Pegel in Prozent, eine Tonhöhe in Halbtönen), wie die Fenster sie zeigen.</translation>
    </message>
    <message>
        <source>the presets in the Preset folder, their tags and stars</source>
        <translation>die Presets im Preset-Ordner, ihre Tags und Favoriten</translation>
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
        <translation>Die Bibliothek ist jede Preset-Datei im Preset-Ordner (neben dem Ordner History) und seinen Unterordnern, jeder eine Bank. list (Standard) zeigt sie nach Name (--newest: neueste zuerst), einen Stern vor einem Favoriten und die Tags danach; --bank, --tag und --favourites grenzen ein. find TEXT listet die, deren Name, Bank oder ein Tag TEXT enthält. tag und untag fügen Tags hinzu oder entfernen sie, star und unstar markieren einen Favoriten; sie werden in der library.json des Ordners aufbewahrt. rename PRESET NEW, move PRESET BANK (eine vorhandene Bank; &quot;&quot; für den Preset-Ordner selbst), copy PRESET NEW, delete PRESET (in den Papierkorb) und restore PRESET (aus ihm, dorthin, wo es war) verwalten ein Preset, nie über ein anderes; Umbenennen oder Verschieben folgt ihm in jede Setlist. PRESET ist ein Name (&quot;Deep Sub&quot;), mit seiner Bank, wenn der Name allein nicht reicht (&quot;Bass/Deep Sub&quot;). preset load nimmt dieselben Namen.</translation>
    </message>
    <message>
        <source>the presets</source>
        <translation>die Presets</translation>
    </message>
    <message>
        <source>the presets that hold TEXT</source>
        <translation>die Presets, die TEXT enthalten</translation>
    </message>
    <message>
        <source>part of a name, a bank or a tag</source>
        <translation>Teil eines Namens, einer Bank oder eines Tags</translation>
    </message>
    <message>
        <source>only this bank</source>
        <translation>nur diese Bank</translation>
    </message>
    <message>
        <source>only presets with this tag</source>
        <translation>nur Presets mit diesem Tag</translation>
    </message>
    <message>
        <source>only the starred ones</source>
        <translation>nur die Favoriten</translation>
    </message>
    <message>
        <source>newest first</source>
        <translation>neueste zuerst</translation>
    </message>
    <message>
        <source>add tags to PRESET</source>
        <translation>Tags zu PRESET hinzufügen</translation>
    </message>
    <message>
        <source>take tags from PRESET</source>
        <translation>Tags von PRESET entfernen</translation>
    </message>
    <message>
        <source>a preset&apos;s name</source>
        <translation>der Name eines Presets</translation>
    </message>
    <message>
        <source>one tag or more</source>
        <translation>ein Tag oder mehr</translation>
    </message>
    <message>
        <source>mark PRESET a favourite</source>
        <translation>PRESET als Favorit markieren</translation>
    </message>
    <message>
        <source>take PRESET&apos;s star away</source>
        <translation>den Favoriten von PRESET entfernen</translation>
    </message>
    <message>
        <source>give PRESET a new name (its setlists follow)</source>
        <translation>PRESET umbenennen (seine Setlists folgen)</translation>
    </message>
    <message>
        <source>the new name</source>
        <translation>der neue Name</translation>
    </message>
    <message>
        <source>move PRESET to a bank (its setlists follow)</source>
        <translation>PRESET in eine Bank verschieben (seine Setlists folgen)</translation>
    </message>
    <message>
        <source>a bank of the library; &quot;&quot; for the Preset folder itself</source>
        <translation>eine Bank der Bibliothek; &quot;&quot; für den Preset-Ordner selbst</translation>
    </message>
    <message>
        <source>copy PRESET under a new name</source>
        <translation>PRESET unter neuem Namen kopieren</translation>
    </message>
    <message>
        <source>the copy&apos;s name</source>
        <translation>der Name der Kopie</translation>
    </message>
    <message>
        <source>move PRESET to the trash</source>
        <translation>PRESET in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>bring PRESET back from the trash</source>
        <translation>PRESET aus dem Papierkorb zurückholen</translation>
    </message>
    <message>
        <source>a preset deleted here</source>
        <translation>ein hier gelöschtes Preset</translation>
    </message>
    <message>
        <source>the names a shell completes, one a line</source>
        <translation>die Namen, die eine Shell ergänzt, einer je Zeile</translation>
    </message>
    <message>
        <source>presets, banks, tags or setlists</source>
        <translation>presets, banks, tags oder setlists</translation>
    </message>
    <message>
        <source>the FTDI bridges found</source>
        <translation>die gefundenen FTDI-Bridges</translation>
    </message>
    <message>
        <source>Lists the FTDI bridges found: description, serial number and port.</source>
        <translation>Listet die gefundenen FTDI-Bridges: Beschreibung, Seriennummer und Port.</translation>
    </message>
    <message>
        <source>the MIDI channel: omni or 1-16</source>
        <translation>der MIDI-Kanal: omni oder 1-16</translation>
    </message>
    <message>
        <source>Sets the MIDI channel the pedal listens to: omni or 1-16. Alone, says what this editor
last set (the pedal does not report it).</source>
        <translation>Setzt den MIDI-Kanal, auf den das Pedal hört: omni oder 1-16. Allein sagt es, was dieser Editor zuletzt gesetzt hat (das Pedal meldet es nicht).</translation>
    </message>
    <message>
        <source>omni or 1-16</source>
        <translation>omni oder 1-16</translation>
    </message>
    <message>
        <source>the notes the pedal cuts (none, one or two)</source>
        <translation>die Noten, die das Pedal unterdrückt (keine, eine oder zwei)</translation>
    </message>
    <message>
        <source>Sets the notes the pedal cuts: none, or one or two of A2 A#2 B2 C3 C#3 D3 D#3 E3.
The lower note goes first, whatever the order given. Alone, says what this editor last
set (the pedal does not report it).</source>
        <translation>Setzt die Noten, die das Pedal unterdrückt: none, oder eine oder zwei von A2 A#2 B2 C3 C#3 D3 D#3 E3. Die tiefere Note kommt zuerst, egal in welcher Reihenfolge angegeben. Allein sagt es, was dieser Editor zuletzt gesetzt hat (das Pedal meldet es nicht).</translation>
    </message>
    <message>
        <source>none, one or two notes</source>
        <translation>none, eine oder zwei Noten</translation>
    </message>
    <message>
        <source>the pedal&apos;s values to a preset file, or back</source>
        <translation>die Werte des Pedals in eine Preset-Datei, oder zurück</translation>
    </message>
    <message>
        <source>save: reads the pedal&apos;s fifteen values and writes them as a preset file (the editor&apos;s
format; an existing file is replaced only once the new one is complete).
load: checks the file, then writes each value exactly as the file holds it, one DSP
write per parameter that has an address, in slot order. A file that is not a preset
sends nothing.</source>
        <translation>save: liest die fünfzehn Werte des Pedals und schreibt sie als Preset-Datei (das Format des Editors; eine vorhandene Datei wird erst ersetzt, wenn die neue vollständig ist).
load: prüft die Datei und schreibt dann jeden Wert genau so, wie die Datei ihn hält, ein DSP-Schreibvorgang je Parameter mit Adresse, in Slot-Reihenfolge. Eine Datei, die kein Preset ist, sendet nichts.</translation>
    </message>
    <message>
        <source>the pedal&apos;s values to FILE</source>
        <translation>die Werte des Pedals in FILE</translation>
    </message>
    <message>
        <source>a preset file, or - for standard output</source>
        <translation>eine Preset-Datei, oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>FILE&apos;s values into the pedal</source>
        <translation>die Werte aus FILE ins Pedal</translation>
    </message>
    <message>
        <source>a preset file, a preset of the library by name, or - for standard input</source>
        <translation>eine Preset-Datei, ein Preset der Bibliothek nach Name, oder - für die Standardeingabe</translation>
    </message>
    <message>
        <source>a diagnostic report for a support mail</source>
        <translation>ein Diagnosebericht für eine Mail an den Support</translation>
    </message>
    <message>
        <source>Writes a diagnostic report (versions, system, serial ports, connection, the
connection doctor&apos;s findings, what the pedal answered, settings and the log) to
FILE, or prints it.</source>
        <translation>Schreibt einen Diagnosebericht (Versionen, System, serielle Ports, Verbindung, die Befunde des Verbindungs-Doktors, was das Pedal geantwortet hat, Einstellungen und das Protokoll) in FILE oder gibt ihn aus.</translation>
    </message>
    <message>
        <source>default: standard output</source>
        <translation>Standard: Standardausgabe</translation>
    </message>
    <message>
        <source>put a backup back into the pedal, then check it</source>
        <translation>eine Sicherung ins Pedal zurückspielen und prüfen</translation>
    </message>
    <message>
        <source>Checks the whole backup first (a bad or foreign file changes nothing), then sends its
values, the stored values, the assignments, the footswitch mode and the tuning, reads
the pedal back and reports any difference (exit 1). A backup of another algorithm
version is restored only when the user says so: asked on a terminal, --yes elsewhere.</source>
        <translation>Prüft zuerst die ganze Sicherung (eine defekte oder fremde Datei ändert nichts), sendet dann ihre Werte, die gespeicherten Werte, die Zuweisungen, den Fußschalter-Modus und die Stimmung, liest das Pedal zurück und meldet jeden Unterschied (Exit 1). Eine Sicherung einer anderen Algorithmus-Version wird nur wiederhergestellt, wenn der Benutzer es sagt: auf einem Terminal gefragt, sonst --yes.</translation>
    </message>
    <message>
        <source>a backup file, or - for standard input</source>
        <translation>eine Sicherungsdatei, oder - für die Standardeingabe</translation>
    </message>
    <message>
        <source>restore another algorithm version&apos;s backup too</source>
        <translation>auch die Sicherung einer anderen Algorithmus-Version wiederherstellen</translation>
    </message>
    <message>
        <source>send one raw hex message</source>
        <translation>eine rohe Hex-Nachricht senden</translation>
    </message>
    <message>
        <source>Sends one raw hex message (two digits a byte) as it stands.</source>
        <translation>Sendet eine rohe Hex-Nachricht (zwei Ziffern je Byte) unverändert.</translation>
    </message>
    <message>
        <source>two hex digits a byte</source>
        <translation>zwei Hex-Ziffern je Byte</translation>
    </message>
    <message>
        <source>tell the pedal the guitar&apos;s tuning</source>
        <translation>dem Pedal die Stimmung der Gitarre mitteilen</translation>
    </message>
    <message>
        <source>Tells the pedal which tuning the guitar is in: none or standard (0 or 1, or the name the
parameter window shows, &quot;Standard EADGBE&quot;). Only these two are built into the pedal
yet: drop-d, dadgad and ebabdbgbbbeb (2-4) are named but refused (exit 1), nothing sent.</source>
        <translation>Teilt dem Pedal die Stimmung der Gitarre mit: none oder standard (0 oder 1, oder der Name, den das Parameterfenster zeigt, &quot;Standard EADGBE&quot;). Nur diese beiden sind bisher im Pedal eingebaut: drop-d, dadgad und ebabdbgbbbeb (2-4) sind benannt, werden aber abgelehnt (Exit 1), nichts wird gesendet.</translation>
    </message>
    <message>
        <source>write one parameter live</source>
        <translation>einen Parameter live schreiben</translation>
    </message>
    <message>
        <source>Writes one parameter live. PARAM is a name (&quot;Input Level&quot;, input-level) or a slot
0-14. VALUE is raw (0x00400000) or as the windows show it: a level 0-1023 or a
share of its range (50.0%), a step 0-N, a pitch -12..+12, on or off.</source>
        <translation>Schreibt einen Parameter live. PARAM ist ein Name (&quot;Input Level&quot;, input-level) oder ein Slot 0-14. VALUE ist roh (0x00400000) oder wie die Fenster ihn zeigen: ein Pegel 0-1023 oder ein Anteil seines Bereichs (50.0%), eine Stufe 0-N, eine Tonhöhe -12..+12, on oder off.</translation>
    </message>
    <message>
        <source>a parameter&apos;s name or slot</source>
        <translation>Name oder Slot eines Parameters</translation>
    </message>
    <message>
        <source>raw, or as the windows show it</source>
        <translation>roh, oder wie die Fenster ihn zeigen</translation>
    </message>
    <message>
        <source>ordered lists of library presets for a gig, and their printed sheet</source>
        <translation>geordnete Listen von Bibliotheks-Presets für einen Auftritt und ihr gedrucktes Blatt</translation>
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
        <translation>Eine Setlist ist eine geordnete Liste von Presets der Bibliothek, aufbewahrt als NAME.json im Ordner Setlists neben dem Preset-Ordner. list (Standard) nennt sie; show NAME zeigt eine der Reihe nach; create NAME legt eine leere an; add NAME PRESET hängt ein Preset ans Ende (--at N: an Position N); remove NAME PRESET nimmt es heraus (PRESET darf seine Position sein). sheet NAME -o FILE.pdf druckt das Gig-Blatt: die Werte jedes Presets und was die Regler darin tun (--bank: NAME ist eine Bank; --read-pedal liest zuerst die Zuweisungen der Regler vom Pedal). Die Seite ist Letter, wo das Gebietsschema in Zoll misst, sonst A4.</translation>
    </message>
    <message>
        <source>the setlists</source>
        <translation>die Setlists</translation>
    </message>
    <message>
        <source>the presets of NAME in order</source>
        <translation>die Presets von NAME der Reihe nach</translation>
    </message>
    <message>
        <source>make an empty setlist NAME</source>
        <translation>eine leere Setlist NAME anlegen</translation>
    </message>
    <message>
        <source>put PRESET into NAME</source>
        <translation>PRESET in NAME aufnehmen</translation>
    </message>
    <message>
        <source>take PRESET out of NAME</source>
        <translation>PRESET aus NAME nehmen</translation>
    </message>
    <message>
        <source>print NAME&apos;s gig sheet to a PDF</source>
        <translation>das Gig-Blatt von NAME als PDF drucken</translation>
    </message>
    <message>
        <source>a setlist&apos;s name</source>
        <translation>der Name einer Setlist</translation>
    </message>
    <message>
        <source>its position, from 1 (default: the end)</source>
        <translation>seine Position, ab 1 (Standard: das Ende)</translation>
    </message>
    <message>
        <source>the PDF to write</source>
        <translation>das zu schreibende PDF</translation>
    </message>
    <message>
        <source>NAME is a bank of the library</source>
        <translation>NAME ist eine Bank der Bibliothek</translation>
    </message>
    <message>
        <source>read the controls&apos; assignments from the pedal first</source>
        <translation>zuerst die Zuweisungen der Regler vom Pedal lesen</translation>
    </message>
    <message>
        <source>store the assignable parameters in the pedal</source>
        <translation>die zuweisbaren Parameter im Pedal speichern</translation>
    </message>
    <message>
        <source>Stores the five assignable parameters in the pedal (Save Parameters).</source>
        <translation>Speichert die fünf zuweisbaren Parameter im Pedal (Save Parameters).</translation>
    </message>
    <message>
        <source>the cut each open string gets from the note filters</source>
        <translation>der Schnitt, den jede leere Saite von den Notenfiltern bekommt</translation>
    </message>
    <message>
        <source>For each group of note filters, the deepest cut each open string of the tuning gets
(default: Standard EADGBE), computed from the bytes the pedal receives. No pedal needed.</source>
        <translation>Für jede Gruppe von Notenfiltern der tiefste Schnitt, den jede leere Saite der Stimmung bekommt (Standard: Standard EADGBE), berechnet aus den Bytes, die das Pedal erhält. Ohne Pedal.</translation>
    </message>
    <message>
        <source>upload the note filters&apos; coefficient tables</source>
        <translation>die Koeffiziententabellen der Notenfilter hochladen</translation>
    </message>
    <message>
        <source>Uploads the 32 note filters&apos; coefficient tables (640 bytes) after the
pre-upload message, as Settings &gt; Upload Tuning Data does.</source>
        <translation>Lädt die Koeffiziententabellen der 32 Notenfilter (640 Bytes) nach der Vorab-Nachricht hoch, wie Settings &gt; Upload Tuning Data.</translation>
    </message>
    <message>
        <source>upload an algorithm (default: the first of the list)</source>
        <translation>einen Algorithmus hochladen (Standard: der erste der Liste)</translation>
    </message>
    <message>
        <source>Uploads the named algorithm (default: the first of the list) into the
pedal&apos;s DSP and prints the pedal&apos;s answer.</source>
        <translation>Lädt den genannten Algorithmus (Standard: der erste der Liste) in den DSP des Pedals und gibt die Antwort des Pedals aus.</translation>
    </message>
    <message>
        <source>an algorithm of the list</source>
        <translation>ein Algorithmus der Liste</translation>
    </message>
    <message>
        <source>this editor&apos;s version; --check asks the maker&apos;s site</source>
        <translation>die Version dieses Editors; --check fragt die Website des Herstellers</translation>
    </message>
    <message>
        <source>Prints the editor&apos;s version. --check asks the maker&apos;s web site for the newest one
(CORVID_WEB_BASE overrides the site) and says whether it is newer; a failed check is
reported on stderr and the exit status is 1.</source>
        <translation>Gibt die Version des Editors aus. --check fragt die Website des Herstellers nach der neuesten (CORVID_WEB_BASE ersetzt die Website) und sagt, ob sie neuer ist; eine fehlgeschlagene Prüfung wird auf stderr gemeldet, der Exit-Status ist 1.</translation>
    </message>
    <message>
        <source>ask the maker&apos;s site for the newest</source>
        <translation>die Website des Herstellers nach der neuesten fragen</translation>
    </message>
    <message>
        <source>Talks to a Corvid MK3 pedal as the editor does.</source>
        <translation>Spricht mit einem Corvid-MK3-Pedal wie der Editor.</translation>
    </message>
    <message>
        <source>Type %1 or a percentage, then Enter; Escape restores</source>
        <translation>Gib %1 oder einen Prozentwert ein, dann Eingabe; Esc stellt wieder her</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>step %1 of %2</source>
        <translation>Stufe %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 semitone</source>
        <translation>
            <numerusform>%1 Halbton</numerusform>
            <numerusform>%1 Halbtöne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 semitones</source>
        <translation>
            <numerusform>%1 Halbton</numerusform>
            <numerusform>%1 Halbtöne</numerusform>
        </translation>
    </message>
    <message>
        <source>Control I</source>
        <translation>Regler I</translation>
    </message>
    <message>
        <source>Control II</source>
        <translation>Regler II</translation>
    </message>
    <message>
        <source>Control III</source>
        <translation>Regler III</translation>
    </message>
    <message>
        <source>Control IV</source>
        <translation>Regler IV</translation>
    </message>
    <message>
        <source>Remote Footswitch</source>
        <translation>Externer Fußschalter</translation>
    </message>
    <message>
        <source>no pitch</source>
        <translation>keine Tonhöhe</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Note Cu&amp;t…</source>
        <translation>T&amp;onunterdrückung…</translation>
    </message>
    <message>
        <source>Voices, Tone, 1st Harmonic, Wave and Split are set on the pedal itself; shown here as last read.</source>
        <translation>Stimmen, Klangfarbe, 1. Harmonische, Welle und Split werden am Pedal selbst eingestellt; hier wie zuletzt gelesen gezeigt.</translation>
    </message>
    <message>
        <source>Not a preset</source>
        <translation>Kein Preset</translation>
    </message>
    <message>
        <source>The editor holds %1</source>
        <translation>Der Editor hat %1</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>Nicht zugewiesen</translation>
    </message>
    <message>
        <source>Not readable: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message>
        <source>%1: not read from the pedal</source>
        <translation>%1: nicht vom Pedal gelesen</translation>
    </message>
    <message>
        <source>%1: %2, %3 here</source>
        <translation>%1: %2, hier %3</translation>
    </message>
    <message>
        <source>bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Footswitch, short press: %1</source>
        <translation>Fußschalter, kurz drücken: %1</translation>
    </message>
    <message>
        <source>Footswitch, long press: %1</source>
        <translation>Fußschalter, lang drücken: %1</translation>
    </message>
    <message>
        <source>no such preset in the library</source>
        <translation>kein solches Preset in der Bibliothek</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>No presets.</source>
        <translation>Keine Presets.</translation>
    </message>
    <message>
        <source>The gig sheet could not be drawn</source>
        <translation>Das Gig-Blatt konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>fix: %1</source>
        <translation>Abhilfe: %1</translation>
    </message>
    <message>
        <source>%1 ms: every bootloader acknowledgement waits up to that long, so the compatible upgrade and an EEPROM read take longer</source>
        <translation>%1 ms: jede Bestätigung des Bootloaders wartet bis zu so lange, daher dauern die kompatible Aktualisierung und ein EEPROM-Lesen länger</translation>
    </message>
    <message>
        <source>Not tried: no port of the pedal&apos;s was found</source>
        <translation>Nicht versucht: kein Port des Pedals gefunden</translation>
    </message>
    <message>
        <source>Plug the pedal in with a USB data cable (some cables carry only power), then run the doctor again</source>
        <translation>Das Pedal mit einem USB-Datenkabel einstecken (manche Kabel führen nur Strom), dann den Doktor erneut starten</translation>
    </message>
    <message>
        <source>The pedal&apos;s bridge: %1: driven by %2, not ftdi_sio</source>
        <translation>Der Wandler des Pedals: %1: betrieben von %2, nicht ftdi_sio</translation>
    </message>
    <message>
        <source>%1, then plug the pedal in again</source>
        <translation>%1, dann das Pedal neu einstecken</translation>
    </message>
    <message>
        <source>The pedal&apos;s bridge: %1</source>
        <translation>Der Wandler des Pedals: %1</translation>
    </message>
    <message>
        <source>No USB serial bridge; the port named is checked: %1</source>
        <translation>Kein USB-Seriell-Wandler; geprüft wird der genannte Port: %1</translation>
    </message>
    <message>
        <source>Bridges: %1; the port named is checked: %2</source>
        <translation>Wandler: %1; geprüft wird der genannte Port: %2</translation>
    </message>
    <message>
        <source>No USB serial bridge is plugged in</source>
        <translation>Kein USB-Seriell-Wandler ist eingesteckt</translation>
    </message>
    <message>
        <source>Bridges found, none the pedal&apos;s (%1): %2</source>
        <translation>Wandler gefunden, keiner des Pedals (%1): %2</translation>
    </message>
    <message>
        <source>No such port: %1</source>
        <translation>Kein solcher Port: %1</translation>
    </message>
    <message>
        <source>Plug the pedal in, or name its port with %1</source>
        <translation>Das Pedal einstecken, oder seinen Port mit %1 nennen</translation>
    </message>
    <message>
        <source>%1 is not a serial port</source>
        <translation>%1 ist kein serieller Port</translation>
    </message>
    <message>
        <source>Name the pedal&apos;s port, e.g. %1</source>
        <translation>Den Port des Pedals nennen, z. B. %1</translation>
    </message>
    <message>
        <source>%1: you may open it</source>
        <translation>%1: du darfst ihn öffnen</translation>
    </message>
    <message>
        <source>%1: you (%2; no groups) may not open it</source>
        <translation>%1: du (%2; keine Gruppen) darfst ihn nicht öffnen</translation>
    </message>
    <message>
        <source>%1: you (%2; groups %3) may not open it</source>
        <translation>%1: du (%2; Gruppen %3) darfst ihn nicht öffnen</translation>
    </message>
    <message>
        <source>%1, then log out and in again (or install the udev rule %2)</source>
        <translation>%1, dann ab- und wieder anmelden (oder die udev-Regel %2 installieren)</translation>
    </message>
    <message>
        <source>Install the udev rule %1 (it gives the logged-in user the pedal&apos;s port), or for now: %2</source>
        <translation>Die udev-Regel %1 installieren (sie gibt dem angemeldeten Benutzer den Port des Pedals), oder vorerst: %2</translation>
    </message>
    <message>
        <source>The udev rule is not installed: only the port&apos;s group may open the pedal, and ModemManager may probe it</source>
        <translation>Die udev-Regel ist nicht installiert: nur die Gruppe des Ports darf das Pedal öffnen, und ModemManager kann es abfragen</translation>
    </message>
    <message>
        <source>%1 does not name the pedal&apos;s bridge (0403:6015)</source>
        <translation>%1 nennt den Wandler des Pedals nicht (0403:6015)</translation>
    </message>
    <message>
        <source>%1 matches the pedal&apos;s bridge</source>
        <translation>%1 passt zum Wandler des Pedals</translation>
    </message>
    <message>
        <source>%1 (if no braille display is used)</source>
        <translation>%1 (wenn keine Braillezeile benutzt wird)</translation>
    </message>
    <message>
        <source>%1 (the udev rule %2 keeps it away from the pedal)</source>
        <translation>%1 (die udev-Regel %2 hält es vom Pedal fern)</translation>
    </message>
    <message>
        <source>Close %1, or end it: %2</source>
        <translation>%1 schließen oder beenden: %2</translation>
    </message>
    <message>
        <source>%1 is held by %2, pid %3</source>
        <translation>%1 wird von %2 gehalten, PID %3</translation>
    </message>
    <message>
        <source>%1 is held by %2 (the modem manager, probing new serial devices), pid %3</source>
        <translation>%1 wird von %2 gehalten (der Modemverwaltung, die neue serielle Geräte abfragt), PID %3</translation>
    </message>
    <message>
        <source>%1 is held by %2 (the braille display daemon, claiming USB serial bridges), pid %3</source>
        <translation>%1 wird von %2 gehalten (dem Dienst für Braillezeilen, der USB-Seriell-Wandler beansprucht), PID %3</translation>
    </message>
    <message>
        <source>No other program has %1 open</source>
        <translation>Kein anderes Programm hat %1 offen</translation>
    </message>
    <message>
        <source>No other program of yours has %1 open</source>
        <translation>Kein anderes Programm von dir hat %1 offen</translation>
    </message>
    <message>
        <source>ModemManager is not running</source>
        <translation>ModemManager läuft nicht</translation>
    </message>
    <message>
        <source>ModemManager runs; the udev rule tells it to leave the pedal alone</source>
        <translation>ModemManager läuft; die udev-Regel sagt ihm, das Pedal in Ruhe zu lassen</translation>
    </message>
    <message>
        <source>ModemManager runs and nothing tells it to leave the pedal alone: it may probe the port and hold it for seconds after the pedal is plugged in</source>
        <translation>ModemManager läuft und nichts sagt ihm, das Pedal in Ruhe zu lassen: es kann den Port abfragen und ihn nach dem Einstecken sekundenlang halten</translation>
    </message>
    <message>
        <source>%1 lets brltty claim the pedal&apos;s bridge (0403:6015)</source>
        <translation>%1 lässt brltty den Wandler des Pedals beanspruchen (0403:6015)</translation>
    </message>
    <message>
        <source>No brltty rule claims the pedal&apos;s bridge</source>
        <translation>Keine brltty-Regel beansprucht den Wandler des Pedals</translation>
    </message>
    <message>
        <source>%1 is not a USB bridge: it has no latency timer</source>
        <translation>%1 ist kein USB-Wandler: er hat keinen Latenz-Timer</translation>
    </message>
    <message>
        <source>%1 (the udev rule sets it at plug-in)</source>
        <translation>%1 (die udev-Regel setzt ihn beim Einstecken)</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Not tried: the port cannot be used</source>
        <translation>Nicht versucht: der Port kann nicht benutzt werden</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Wandler</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>udev rule</source>
        <translation>udev-Regel</translation>
    </message>
    <message>
        <source>Other programs</source>
        <translation>Andere Programme</translation>
    </message>
    <message>
        <source>Latency timer</source>
        <translation>Latenz-Timer</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Leitung</translation>
    </message>
    <message>
        <source>Install FTDI&apos;s VCP driver (%1), or in devmgmt.msc: the FT230X Basic UART under Other devices → Update driver → Search automatically; then plug the pedal in again</source>
        <translation>Den VCP-Treiber von FTDI installieren (%1), oder in devmgmt.msc: FT230X Basic UART unter Andere Geräte → Treiber aktualisieren → Automatisch suchen; dann das Pedal neu einstecken</translation>
    </message>
    <message>
        <source>Windows has seen the pedal&apos;s bridge (0403:6015), but the FTDI driver is not installed</source>
        <translation>Windows hat den Wandler des Pedals (0403:6015) gesehen, aber der FTDI-Treiber ist nicht installiert</translation>
    </message>
    <message>
        <source>The FTDI driver is not installed</source>
        <translation>Der FTDI-Treiber ist nicht installiert</translation>
    </message>
    <message>
        <source>The FTDI driver is installed without its serial port part (VCP): the pedal gets no COM port</source>
        <translation>Der FTDI-Treiber ist ohne seinen seriellen Teil (VCP) installiert: das Pedal bekommt keinen COM-Port</translation>
    </message>
    <message>
        <source>The FTDI driver is installed (its version shows once the pedal is plugged in)</source>
        <translation>Der FTDI-Treiber ist installiert (seine Version zeigt sich, sobald das Pedal eingesteckt ist)</translation>
    </message>
    <message>
        <source>FTDI driver %1</source>
        <translation>FTDI-Treiber %1</translation>
    </message>
    <message>
        <source>The FTDI driver runs no bridge of the pedal&apos;s; the port named is checked: %1</source>
        <translation>Der FTDI-Treiber betreibt keinen Wandler des Pedals; geprüft wird der genannte Port: %1</translation>
    </message>
    <message>
        <source>The FTDI driver runs no bridge of the pedal&apos;s (0403:6015): it is not plugged in</source>
        <translation>Der FTDI-Treiber betreibt keinen Wandler des Pedals (0403:6015): es ist nicht eingesteckt</translation>
    </message>
    <message>
        <source>The pedal&apos;s bridge (serial %1) has no COM port: the driver&apos;s Load VCP option is off</source>
        <translation>Der Wandler des Pedals (Seriennummer %1) hat keinen COM-Port: die Option Load VCP des Treibers ist aus</translation>
    </message>
    <message>
        <source>In devmgmt.msc: Universal Serial Bus controllers → USB Serial Converter → Properties → Advanced → tick Load VCP; then plug the pedal in again</source>
        <translation>In devmgmt.msc: USB-Controller → USB Serial Converter → Eigenschaften → Erweitert → Load VCP ankreuzen; dann das Pedal neu einstecken</translation>
    </message>
    <message>
        <source>In devmgmt.msc: Ports (COM &amp; LPT) → USB Serial Port (%1) → Properties → Port Settings → Advanced… → Latency Timer (msec): 1</source>
        <translation>In devmgmt.msc: Anschlüsse (COM &amp; LPT) → USB Serial Port (%1) → Eigenschaften → Anschlusseinstellungen → Erweitert… → Latency Timer (msec): 1</translation>
    </message>
    <message>
        <source>The built-in emulated pedal</source>
        <translation>Das eingebaute emulierte Pedal</translation>
    </message>
    <message>
        <source>Mend what failed above first</source>
        <translation>Zuerst beheben, was oben fehlschlug</translation>
    </message>
    <message>
        <source>Connected in upgrade mode: the bootloader has the line</source>
        <translation>Im Aktualisierungsmodus verbunden: der Bootloader hat die Leitung</translation>
    </message>
    <message>
        <source>Finish the upgrade, or untick Upgrade Mode, Disconnect and Connect</source>
        <translation>Die Aktualisierung abschließen, oder Aktualisierungsmodus abwählen, Trennen und Verbinden</translation>
    </message>
    <message>
        <source>Not tried: no pedal was found to open</source>
        <translation>Nicht versucht: kein Pedal zum Öffnen gefunden</translation>
    </message>
    <message>
        <source>Plug the pedal in (see the checks above)</source>
        <translation>Das Pedal einstecken (siehe die Prüfungen oben)</translation>
    </message>
    <message>
        <source>The port does not open: %1</source>
        <translation>Der Port öffnet nicht: %1</translation>
    </message>
    <message>
        <source>See the checks above</source>
        <translation>Siehe die Prüfungen oben</translation>
    </message>
    <message>
        <source>Opens at 115,200 8N1 and the pedal answers: firmware %1, algorithm %2</source>
        <translation>Öffnet mit 115.200 8N1 und das Pedal antwortet: Firmware %1, Algorithmus %2</translation>
    </message>
    <message>
        <source>The bootloader answers instead of the pedal: it waits for a firmware upgrade</source>
        <translation>Der Bootloader antwortet statt des Pedals: er wartet auf eine Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>%1, or Firmware Upgrade in the window</source>
        <translation>%1, oder Firmware-Aktualisierung im Fenster</translation>
    </message>
    <message>
        <source>The request could not be sent: %1</source>
        <translation>Die Anfrage konnte nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>The pedal takes bytes but does not answer: is it powered, is the algorithm uploaded?</source>
        <translation>Das Pedal nimmt Bytes an, antwortet aber nicht: hat es Strom, ist der Algorithmus hochgeladen?</translation>
    </message>
    <message>
        <source>Power the pedal, then upload the algorithm: %1</source>
        <translation>Das Pedal mit Strom versorgen, dann den Algorithmus hochladen: %1</translation>
    </message>
    <message>
        <source>Garbage comes back (another device, or another speed): %1</source>
        <translation>Es kommt Unsinn zurück (ein anderes Gerät oder eine andere Geschwindigkeit): %1</translation>
    </message>
    <message>
        <source>Check that the port is the pedal&apos;s and that nothing else changed its speed</source>
        <translation>Prüfen, dass der Port der des Pedals ist und nichts anderes seine Geschwindigkeit geändert hat</translation>
    </message>
    <message>
        <source>%1 exists: add --force to replace it</source>
        <translation>%1 existiert: --force hinzufügen, um sie zu ersetzen</translation>
    </message>
    <message>
        <source>Replace %1?</source>
        <translation>%1 ersetzen?</translation>
    </message>
    <message>
        <source>replace the file if it exists</source>
        <translation>die Datei ersetzen, falls sie existiert</translation>
    </message>
    <message>
        <source>no control named %1</source>
        <translation>kein Regler namens %1</translation>
    </message>
    <message>
        <source>%1 does not offer %2; it offers %3</source>
        <translation>%1 bietet %2 nicht an; es bietet %3</translation>
    </message>
    <message>
        <source>no note named %1 (%2 to %3)</source>
        <translation>keine Note namens %1 (%2 bis %3)</translation>
    </message>
    <message>
        <source>%1 takes a number of dB: %2</source>
        <translation>%1 nimmt eine Zahl in dB: %2</translation>
    </message>
    <message>
        <source>%1 takes a number: %2</source>
        <translation>%1 nimmt eine Zahl: %2</translation>
    </message>
    <message>
        <source>Cannot compute the filter: %1</source>
        <translation>Der Filter lässt sich nicht berechnen: %1</translation>
    </message>
    <message>
        <source>Start address %1 is after end address %2</source>
        <translation>Startadresse %1 liegt hinter Endadresse %2</translation>
    </message>
    <message>
        <source>erasing cannot be undone: add --yes to erase addresses %1 to %2</source>
        <translation>Löschen lässt sich nicht rückgängig machen: --yes hinzufügen, um die Adressen %1 bis %2 zu löschen</translation>
    </message>
    <message>
        <source>Erased EEPROM addresses %1 to %2</source>
        <translation>EEPROM-Adressen %1 bis %2 gelöscht</translation>
    </message>
    <message>
        <source>Error saving file %1: %2</source>
        <translation>Fehler beim Speichern der Datei %1: %2</translation>
    </message>
    <message>
        <source>Read %1 bytes into %2</source>
        <translation>%1 Bytes nach %2 gelesen</translation>
    </message>
    <message>
        <source>the image&apos;s name must end in its version digit (or add --firmware-version N): %1</source>
        <translation>der Name des Abbilds muss auf seine Versionsziffer enden (oder --firmware-version N hinzufügen): %1</translation>
    </message>
    <message>
        <source>Upgrade the pedal&apos;s firmware with %1?</source>
        <translation>Die Firmware des Pedals mit %1 aktualisieren?</translation>
    </message>
    <message>
        <source>footswitch takes two of bypass and preset</source>
        <translation>footswitch nimmt zwei aus bypass und preset</translation>
    </message>
    <message>
        <source>Footswitch: short press %1, long press %2</source>
        <translation>Fußschalter: kurz drücken %1, lang drücken %2</translation>
    </message>
    <message>
        <source>an entry is a number from 1: %1</source>
        <translation>ein Eintrag ist eine Zahl ab 1: %1</translation>
    </message>
    <message>
        <source>no entry %1 (there are %2); see %3</source>
        <translation>kein Eintrag %1 (es gibt %2); siehe %3</translation>
    </message>
    <message>
        <source>No history yet: %1 is empty</source>
        <translation>Noch kein Verlauf: %1 ist leer</translation>
    </message>
    <message>
        <source>Firmware version: %1</source>
        <translation>Firmware-Version: %1</translation>
    </message>
    <message>
        <source>Algorithm version: %1</source>
        <translation>Algorithmus-Version: %1</translation>
    </message>
    <message>
        <source>Effect number: %1</source>
        <translation>Effektnummer: %1</translation>
    </message>
    <message>
        <source>Footswitch mode: %1 (short press %2, long press %3)</source>
        <translation>Fußschaltermodus: %1 (kurz drücken %2, lang drücken %3)</translation>
    </message>
    <message>
        <source>Tuning: %1 %2</source>
        <translation>Stimmung: %1 %2</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>Renamed to %1</source>
        <translation>Umbenannt in %1</translation>
    </message>
    <message>
        <source>Moved to %1</source>
        <translation>Verschoben nach %1</translation>
    </message>
    <message>
        <source>Copied to %1</source>
        <translation>Kopiert nach %1</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1 wiederhergestellt</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>No presets in %1</source>
        <translation>Keine Presets in %1</translation>
    </message>
    <message>
        <source>No preset matches</source>
        <translation>Kein Preset passt</translation>
    </message>
    <message>
        <source>a channel is omni or 1 to 16: %1</source>
        <translation>ein Kanal ist omni oder 1 bis 16: %1</translation>
    </message>
    <message>
        <source>MIDI channel: %1</source>
        <translation>MIDI-Kanal: %1</translation>
    </message>
    <message>
        <source>note-cut takes at most two notes</source>
        <translation>note-cut nimmt höchstens zwei Noten</translation>
    </message>
    <message>
        <source>the same note twice: %1</source>
        <translation>dieselbe Note zweimal: %1</translation>
    </message>
    <message>
        <source>Note cut: %1</source>
        <translation>Tonunterdrückung: %1</translation>
    </message>
    <message>
        <source>Preset saved: %1</source>
        <translation>Preset gespeichert: %1</translation>
    </message>
    <message>
        <source>Preset loaded: %1 (%2 parameters written)</source>
        <translation>Preset geladen: %1 (%2 Parameter geschrieben)</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>Bericht geschrieben: %1</translation>
    </message>
    <message>
        <source>send takes whole bytes of two hex digits each: %1</source>
        <translation>send nimmt ganze Bytes aus je zwei Hexziffern: %1</translation>
    </message>
    <message>
        <source>none or standard (the others are not built in yet)</source>
        <translation>none oder standard (die anderen sind noch nicht eingebaut)</translation>
    </message>
    <message>
        <source>no tuning named %1</source>
        <translation>keine Stimmung namens %1</translation>
    </message>
    <message>
        <source>no parameter named %1</source>
        <translation>kein Parameter namens %1</translation>
    </message>
    <message>
        <source>no parameter named %1 (did you mean %2?)</source>
        <translation>kein Parameter namens %1 (war %2 gemeint?)</translation>
    </message>
    <message>
        <source>%1 is on %2: free it with `%3`</source>
        <translation>%1 liegt auf %2: mit `%3` freigeben</translation>
    </message>
    <message>
        <source>Gig sheet of %1 (%2) written to %3</source>
        <translation>Gig-Blatt von %1 (%2) geschrieben nach %3</translation>
    </message>
    <message>
        <source>No setlists in %1</source>
        <translation>Keine Setlists in %1</translation>
    </message>
    <message>
        <source>No presets in the bank %1</source>
        <translation>Keine Presets in der Bank %1</translation>
    </message>
    <message>
        <source>No %1 in the setlist %2</source>
        <translation>Kein %1 in der Setlist %2</translation>
    </message>
    <message>
        <source>Took %1 out of %2</source>
        <translation>%1 aus %2 entfernt</translation>
    </message>
    <message>
        <source>The setlist %1 is empty</source>
        <translation>Die Setlist %1 ist leer</translation>
    </message>
    <message>
        <source>--at takes a position from 1, not %1</source>
        <translation>--at nimmt eine Position ab 1, nicht %1</translation>
    </message>
    <message>
        <source>default: Standard EADGBE</source>
        <translation>Vorgabe: Standard EADGBE</translation>
    </message>
    <message>
        <source>no tuning with open strings named %1</source>
        <translation>keine Stimmung mit leeren Saiten namens %1</translation>
    </message>
    <message>
        <source>Tuning data uploaded: %1 tables, %2 bytes</source>
        <translation>Stimmungsdaten hochgeladen: %1 Tabellen, %2 Bytes</translation>
    </message>
    <message>
        <source>no algorithm is listed; see %1</source>
        <translation>kein Algorithmus aufgeführt; siehe %1</translation>
    </message>
    <message>
        <source>no algorithm named %1; see %2</source>
        <translation>kein Algorithmus namens %1; siehe %2</translation>
    </message>
    <message>
        <source>Version check failed: %1</source>
        <translation>Versionsprüfung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>New version available: %1</source>
        <translation>Neue Version verfügbar: %1</translation>
    </message>
    <message>
        <source>No update available (newest: %1)</source>
        <translation>Kein Update verfügbar (neueste: %1)</translation>
    </message>
    <message>
        <source>%1 written: %2 bytes in %3 blocks, version %4, verified</source>
        <translation>%1 geschrieben: %2 Bytes in %3 Blöcken, Version %4, geprüft</translation>
    </message>
    <message>
        <source>%1 written: %2 bytes in %3 blocks, version %4</source>
        <translation>%1 geschrieben: %2 Bytes in %3 Blöcken, Version %4</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Seriennummer: %1</translation>
    </message>
    <message>
        <source>No bank %1 in the library</source>
        <translation>Keine Bank %1 in der Bibliothek</translation>
    </message>
    <message>
        <source>%1 is in the trash, but where was not kept: %2</source>
        <translation>%1 ist im Papierkorb, aber woher, wurde nicht festgehalten: %2</translation>
    </message>
    <message>
        <source>No preset &quot;%1&quot; in the library&apos;s trash</source>
        <translation>Kein Preset &quot;%1&quot; im Papierkorb der Bibliothek</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several presets in the trash; give its bank</source>
        <translation>&quot;%1&quot; bezeichnet mehrere Presets im Papierkorb; die Bank angeben</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was restored</source>
        <translation>Ein Preset %1 gibt es bereits; nichts wurde wiederhergestellt</translation>
    </message>
    <message>
        <source>%1 is no longer in the trash</source>
        <translation>%1 ist nicht mehr im Papierkorb</translation>
    </message>
    <message>
        <source>Could not restore %1: %2</source>
        <translation>%1 konnte nicht wiederhergestellt werden: %2</translation>
    </message>
    <message>
        <source>No preset &quot;%1&quot; in the library</source>
        <translation>Kein Preset &quot;%1&quot; in der Bibliothek</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several presets; say which: %2</source>
        <translation>&quot;%1&quot; bezeichnet mehrere Presets; welches: %2</translation>
    </message>
    <message>
        <source>The library&apos;s tags could not be kept: %1</source>
        <translation>Die Tags der Bibliothek konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a name: it must be a name alone, without / or \</source>
        <translation>&quot;%1&quot; kann kein Name sein: nur ein Name, ohne / oder \</translation>
    </message>
    <message>
        <source>No preset %1 in the library</source>
        <translation>Kein Preset %1 in der Bibliothek</translation>
    </message>
    <message>
        <source>A tag cannot be empty</source>
        <translation>Ein Tag darf nicht leer sein</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was renamed</source>
        <translation>Ein Preset %1 gibt es bereits; nichts wurde umbenannt</translation>
    </message>
    <message>
        <source>Could not rename %1: %2</source>
        <translation>%1 konnte nicht umbenannt werden: %2</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was copied</source>
        <translation>Ein Preset %1 gibt es bereits; nichts wurde kopiert</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <translation>%1 konnte nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was moved</source>
        <translation>Ein Preset %1 gibt es bereits; nichts wurde verschoben</translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation>%1 konnte nicht verschoben werden: %2</translation>
    </message>
    <message>
        <source>A bank %1 exists already</source>
        <translation>Eine Bank %1 gibt es bereits</translation>
    </message>
    <message>
        <source>Could not make the bank %1: %2</source>
        <translation>Die Bank %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>There is no trash to move %1 to here; nothing was deleted</source>
        <translation>Hier gibt es keinen Papierkorb für %1; nichts wurde gelöscht</translation>
    </message>
    <message>
        <source>%1.txt exists in %2 already; nothing was exported</source>
        <translation>%1.txt existiert bereits in %2; nichts wurde exportiert</translation>
    </message>
    <message>
        <source>No presets in the bank &quot;%1&quot;</source>
        <translation>Keine Presets in der Bank &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A setlist needs a name</source>
        <translation>Eine Setlist braucht einen Namen</translation>
    </message>
    <message>
        <source>A setlist&apos;s name may not hold /, \ or :</source>
        <translation>Der Name einer Setlist darf kein /, \ oder : enthalten</translation>
    </message>
    <message>
        <source>No setlist %1</source>
        <translation>Keine Setlist %1</translation>
    </message>
    <message>
        <source>The setlist %1 could not be read</source>
        <translation>Die Setlist %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The setlist %1 could not be kept: %2</source>
        <translation>Die Setlist %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>A setlist %1 exists already</source>
        <translation>Eine Setlist %1 gibt es bereits</translation>
    </message>
    <message>
        <source>The setlist %1 has %2 presets</source>
        <translation>Die Setlist %1 hat %2 Presets</translation>
    </message>
    <message>
        <source>The bridges cannot be listed</source>
        <translation>Die Bridges lassen sich nicht auflisten</translation>
    </message>
    <message>
        <source>another operation is talking to the pedal</source>
        <translation>ein anderer Vorgang spricht gerade mit dem Pedal</translation>
    </message>
    <message>
        <source>%1; see %2</source>
        <translation>%1; siehe %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <translation>%1 nimmt kein %2</translation>
    </message>
    <message>
        <source>--emulator and --port exclude each other</source>
        <translation>--emulator und --port schließen einander aus</translation>
    </message>
    <message>
        <source>no command</source>
        <translation>kein Befehl</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>unknown command %1 (did you mean %2?)</source>
        <translation>unbekannter Befehl %1 (war %2 gemeint?)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 change</source>
        <translation>
            <numerusform>%1 Änderung</numerusform>
            <numerusform>%1 Änderungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 changes</source>
        <translation>
            <numerusform>%1 Änderung</numerusform>
            <numerusform>%1 Änderungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 preset</source>
        <translation>
            <numerusform>%1 Preset</numerusform>
            <numerusform>%1 Presets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 presets</source>
        <translation>
            <numerusform>%1 Preset</numerusform>
            <numerusform>%1 Presets</numerusform>
        </translation>
    </message>
    <message>
        <source>Firmware Version: %1</source>
        <translation>Firmware-Version: %1</translation>
    </message>
    <message>
        <source>The plot is drawn in the desktop editor only.</source>
        <translation>Das Diagramm zeigt nur der Desktop-Editor.</translation>
    </message>
    <message>
        <source>To take the archive&apos;s files where they differ: %1</source>
        <translation>Um die Dateien des Archivs zu nehmen, wo sie sich unterscheiden: %1</translation>
    </message>
    <message>
        <source>the editor&apos;s whole data folder as one zip file</source>
        <translation>der ganze Datenordner des Editors als eine Zip-Datei</translation>
    </message>
    <message>
        <source>export FILE writes every file of the data folder (library, setlists, history,
backups, logs, settings) into one zip file; import FILE adds an export&apos;s files
to the data folder. Files that differ from the archive&apos;s are kept unless you
answer yes or add --replace.</source>
        <translation>export FILE schreibt jede Datei des Datenordners (Bibliothek, Setlists, Verlauf,
Sicherungen, Protokolle, Einstellungen) in eine Zip-Datei; import FILE fügt die
Dateien eines Exports dem Datenordner hinzu. Dateien, die sich von denen des
Archivs unterscheiden, bleiben, außer du antwortest ja oder gibst --replace an.</translation>
    </message>
    <message>
        <source>write the data folder into a zip file</source>
        <translation>den Datenordner in eine Zip-Datei schreiben</translation>
    </message>
    <message>
        <source>add a zip file&apos;s files to the data folder</source>
        <translation>die Dateien einer Zip-Datei dem Datenordner hinzufügen</translation>
    </message>
    <message>
        <source>the zip file</source>
        <translation>die Zip-Datei</translation>
    </message>
    <message>
        <source>take the archive&apos;s files where they differ</source>
        <translation>die Dateien des Archivs nehmen, wo sie sich unterscheiden</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 nach %2 exportiert</translation>
    </message>
    <message>
        <source>E&amp;xport All Data…</source>
        <translation>Alle Daten e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Import All &amp;Data…</source>
        <translation>Alle Daten i&amp;mportieren…</translation>
    </message>
    <message>
        <source>%1 unpacks to more than %2 MB; nothing was imported</source>
        <translation>%1 entpackt sich zu mehr als %2 MB; nichts wurde importiert</translation>
    </message>
    <message>
        <source>%1 is not an export of the editor&apos;s data (no %2 folder in it)</source>
        <translation>%1 ist kein Export der Daten des Editors (kein Ordner %2 darin)</translation>
    </message>
    <message>
        <source>Export All Data</source>
        <translation>Alle Daten exportieren</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip-Dateien (*.zip)</translation>
    </message>
    <message>
        <source>Import All Data</source>
        <translation>Alle Daten importieren</translation>
    </message>
    <message>
        <source>Imported settings take effect when the editor starts again.</source>
        <translation>Importierte Einstellungen gelten ab dem nächsten Start des Editors.</translation>
    </message>
</context>
</TS>
