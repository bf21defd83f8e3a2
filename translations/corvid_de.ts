<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</context>
<context>
    <name>corvid::Text::Text</name>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Change Preset</source>
        <translation>Preset wechseln</translation>
    </message>
</context>
</TS>
