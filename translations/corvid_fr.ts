<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Text</name>
    <message>
        <source>Imported %1 into %2: new %3, replaced %4, kept as they were %5, the same already %6</source>
        <translation>%1 importé dans %2 : nouveaux %3, remplacés %4, gardés tels quels %5, déjà identiques %6</translation>
    </message>
    <message>
        <source>Not imported (they would land outside the data folder):</source>
        <translation>Non importés (ils atterriraient hors du dossier de données) :</translation>
    </message>
    <message>
        <source>These files differ from the archive&apos;s:
%1Replace them with the archive&apos;s?</source>
        <translation>Ces fichiers diffèrent de ceux de l&apos;archive :
%1Les remplacer par ceux de l&apos;archive ?</translation>
    </message>
</context>
<context>
    <name>corvid::Text</name>
    <message>
        <source>parameter</source>
        <translation>paramètre</translation>
    </message>
    <message>
        <source>%1 takes %2: %3</source>
        <translation>%1 accepte %2 : %3</translation>
    </message>
    <message>
        <source>a level from 0 to 1023</source>
        <translation>un niveau de 0 à 1023</translation>
    </message>
    <message>
        <source>a step from 0 to %1</source>
        <translation>un cran de 0 à %1</translation>
    </message>
    <message>
        <source>a pitch from -12 to +12</source>
        <translation>une hauteur de -12 à +12</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>marche ou arrêt</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2 : %3</translation>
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
        <translation>-1 Oct</translation>
    </message>
    <message>
        <source>-2 Oct</source>
        <translation>-2 Oct</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onde</translation>
    </message>
    <message>
        <source>Low Pass</source>
        <translation>Passe-bas</translation>
    </message>
    <message>
        <source>High Pass</source>
        <translation>Passe-haut</translation>
    </message>
    <message>
        <source>1st Harmonic</source>
        <translation>1re harmonique</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Niveau d&apos;entrée</translation>
    </message>
    <message>
        <source>1st Harmonic Pitch</source>
        <translation>Hauteur 1re harmonique</translation>
    </message>
    <message>
        <source>Wave Clip</source>
        <translation>Écrêtage de l&apos;onde</translation>
    </message>
    <message>
        <source>Dominant Note Cut</source>
        <translation>Coupure note dominante</translation>
    </message>
    <message>
        <source>High Notes Cut</source>
        <translation>Coupure des notes aiguës</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Non envoyé : %1</translation>
    </message>
    <message>
        <source>Platform: the system&apos;s own look</source>
        <translation>Plateforme : l&apos;apparence du système</translation>
    </message>
    <message>
        <source>Night: dark grey with teal</source>
        <translation>Nuit : gris foncé et bleu canard</translation>
    </message>
    <message>
        <source>High contrast: black, white and yellow</source>
        <translation>Contraste élevé : noir, blanc et jaune</translation>
    </message>
    <message>
        <source>Workbench: warm paper and copper</source>
        <translation>Établi : papier chaud et cuivre</translation>
    </message>
    <message>
        <source>Stage: deep blue with sharp edges</source>
        <translation>Scène : bleu profond aux bords nets</translation>
    </message>
    <message>
        <source>Amplifier: black tolex and brass</source>
        <translation>Ampli : tolex noir et laiton</translation>
    </message>
    <message>
        <source>Enclosure: olive steel and orange LEDs</source>
        <translation>Boîtier : acier olive et LED orange</translation>
    </message>
    <message>
        <source>Terminal: amber on black</source>
        <translation>Terminal : ambre sur noir</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>Erreur au chargement du fichier : %1</translation>
    </message>
    <message>
        <source>line</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>La&amp;yout</source>
        <translation>D&amp;isposition</translation>
    </message>
    <message>
        <source>&amp;Studio</source>
        <translation>&amp;Studio</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>L&amp;anguage</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Soun&amp;d</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>Com&amp;parer</translation>
    </message>
    <message>
        <source>Histor&amp;y</source>
        <translation>Histori&amp;que</translation>
    </message>
    <message>
        <source>Tuning Fi&amp;lters</source>
        <translation>Filtres d&apos;accorda&amp;ge</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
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
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Presets</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pédale</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Aucun appareil trouvé</translation>
    </message>
    <message>
        <source>Co&amp;nnect</source>
        <translation>Co&amp;nnecter</translation>
    </message>
    <message>
        <source>Opens or closes the pedal&apos;s port</source>
        <translation>Ouvre ou ferme le port de la pédale</translation>
    </message>
    <message>
        <source>Algorit&amp;hm</source>
        <translation>Algorit&amp;hme</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithme</translation>
    </message>
    <message>
        <source>U&amp;pload</source>
        <translation>Télé&amp;verser</translation>
    </message>
    <message>
        <source>Uploads the chosen algorithm to the pedal</source>
        <translation>Envoie l&apos;algorithme choisi à la pédale</translation>
    </message>
    <message>
        <source>&amp;Read from pedal</source>
        <translation>&amp;Lire la pédale</translation>
    </message>
    <message>
        <source>Reads the pedal&apos;s values, assignments and tuning</source>
        <translation>Lit les valeurs, les affectations et l&apos;accordage de la pédale</translation>
    </message>
    <message>
        <source>St&amp;ore in pedal</source>
        <translation>&amp;Mémoriser</translation>
    </message>
    <message>
        <source>Stores the values in the pedal, kept through a power cycle</source>
        <translation>Enregistre les valeurs dans la pédale, gardées à l&apos;extinction</translation>
    </message>
    <message>
        <source>&amp;Assign…</source>
        <translation>Aff&amp;ecter…</translation>
    </message>
    <message>
        <source>Puts the chosen parameters on the controls</source>
        <translation>Affecte les paramètres choisis aux commandes</translation>
    </message>
    <message>
        <source>Set foots&amp;witch mode</source>
        <translation>Mode d&amp;u footswitch</translation>
    </message>
    <message>
        <source>Sends the short and long press choices</source>
        <translation>Envoie les choix pour l&apos;appui court et long</translation>
    </message>
    <message>
        <source>Set tunin&amp;g</source>
        <translation>Acc&amp;ordage</translation>
    </message>
    <message>
        <source>Sends the chosen tuning</source>
        <translation>Envoie l&apos;accordage choisi</translation>
    </message>
    <message>
        <source>Pedal:</source>
        <translation>Pédale :</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Upgrade mode</source>
        <translation>Mode mise à jour</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lecture…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Serial %1</source>
        <translation>N° de série %1</translation>
    </message>
    <message>
        <source>The algorithm Upload sends</source>
        <translation>L&apos;algorithme que Téléverser envoie</translation>
    </message>
    <message>
        <source>The algorithm Upload sends; the pedal reported version %1</source>
        <translation>L&apos;algorithme que Téléverser envoie ; la pédale a indiqué la version %1</translation>
    </message>
    <message>
        <source>Disco&amp;nnect</source>
        <translation>Déco&amp;nnecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>No pedal found</source>
        <translation>Aucune pédale trouvée</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load Preset</source>
        <translation>Charger &amp;un preset</translation>
    </message>
    <message>
        <source>&amp;Save Preset</source>
        <translation>Enregistrer &amp;le preset</translation>
    </message>
    <message>
        <source>&amp;Recent Presets</source>
        <translation>&amp;Presets récents</translation>
    </message>
    <message>
        <source>&amp;Back Up Pedal…</source>
        <translation>S&amp;auvegarder la pédale…</translation>
    </message>
    <message>
        <source>R&amp;estore Pedal…</source>
        <translation>&amp;Restaurer la pédale…</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Historique…</translation>
    </message>
    <message>
        <source>Co&amp;mpare…</source>
        <translation>Co&amp;mparer…</translation>
    </message>
    <message>
        <source>Load &amp;IR</source>
        <translation>Charger l&apos;&amp;IR</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Connection</source>
        <translation>&amp;Connexion</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connecter</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Déconnecter</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Look</source>
        <translation>&amp;Apparence</translation>
    </message>
    <message>
        <source>&amp;MIDI</source>
        <translation>&amp;MIDI</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Canal</translation>
    </message>
    <message>
        <source>&amp;Enable All Parameters</source>
        <translation>Activer &amp;tous les paramètres</translation>
    </message>
    <message>
        <source>&amp;Upload Tuning Data</source>
        <translation>Envoyer les &amp;données d&apos;accordage</translation>
    </message>
    <message>
        <source>&amp;Note Cut</source>
        <translation>Coupure de &amp;notes</translation>
    </message>
    <message>
        <source>&amp;Tuning Filters</source>
        <translation>&amp;Filtres d&apos;accordage</translation>
    </message>
    <message>
        <source>Firmware &amp;Upgrade</source>
        <translation>Mise à jour du firm&amp;ware</translation>
    </message>
    <message>
        <source>Upgrade &amp;Mode</source>
        <translation>&amp;Mode mise à jour</translation>
    </message>
    <message>
        <source>&amp;Start Firmware Upgrade</source>
        <translation>&amp;Lancer la mise à jour</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Infos</translation>
    </message>
    <message>
        <source>User &amp;Guide</source>
        <translation>&amp;Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Quick Start</source>
        <translation>&amp;Démarrage rapide</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>&amp;Assistance</translation>
    </message>
    <message>
        <source>Show &amp;Update Message</source>
        <translation>Afficher l&apos;avis de &amp;mise à jour</translation>
    </message>
    <message>
        <source>Connection &amp;Doctor…</source>
        <translation>Diagnostic de &amp;connexion…</translation>
    </message>
    <message>
        <source>Save Diagnostic &amp;Report…</source>
        <translation>Enregistrer le &amp;rapport de diagnostic…</translation>
    </message>
    <message>
        <source>Error loading file %1: %2</source>
        <translation>Erreur au chargement du fichier %1 : %2</translation>
    </message>
    <message>
        <source>Preset Librar&amp;y…</source>
        <translation>&amp;Bibliothèque de presets…</translation>
    </message>
    <message>
        <source>Export &amp;Gig Sheet…</source>
        <translation>Exporter la feuille de &amp;concert…</translation>
    </message>
    <message>
        <source>Controls and Footswitch</source>
        <translation>Commandes et footswitch</translation>
    </message>
    <message>
        <source>What Controls I to IV and the remote footswitch change, and what a short and a long press of the footswitch do; Assign and Set Footswitch Mode send them</source>
        <translation>Ce que changent les commandes I à IV et le footswitch externe, et ce que font l&apos;appui court et long du footswitch ; Affecter et Mode du footswitch les envoient</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Change Preset</source>
        <translation>Changer de preset</translation>
    </message>
    <message>
        <source>Footswitch Short Press:</source>
        <translation>Appui court du footswitch :</translation>
    </message>
    <message>
        <source>Footswitch Long Press:</source>
        <translation>Appui long du footswitch :</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>The dry signal and the octave voices&apos; levels</source>
        <translation>Le signal sec et les niveaux des voix d&apos;octave</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>The filters and the tracking range</source>
        <translation>Les filtres et la plage de suivi</translation>
    </message>
    <message>
        <source>Harmonic</source>
        <translation>Harmonique</translation>
    </message>
    <message>
        <source>The first harmonic&apos;s level and pitch</source>
        <translation>Niveau et hauteur de la première harmonique</translation>
    </message>
    <message>
        <source>The wave voice, its clipping and the split</source>
        <translation>La voix d&apos;onde, son écrêtage et le split</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>The level into the octave effect; the dry signal keeps its own</source>
        <translation>Le niveau envoyé à l&apos;effet d&apos;octave ; le signal sec garde le sien</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Accordage</translation>
    </message>
    <message>
        <source>Chooses the notes the pedal cuts</source>
        <translation>Choisit les notes que la pédale coupe</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>The guitar&apos;s tuning and the notes the tracking leaves out</source>
        <translation>L&apos;accordage de la guitare et les notes que le suivi ignore</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preset :</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>modifié</translation>
    </message>
    <message>
        <source>The values differ from the preset&apos;s file</source>
        <translation>Les valeurs diffèrent du fichier du preset</translation>
    </message>
    <message>
        <source>Sa&amp;ve Changes to Preset</source>
        <translation>Enregistrer les modifications du pre&amp;set</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Writes the values to the preset&apos;s file</source>
        <translation>Écrit les valeurs dans le fichier du preset</translation>
    </message>
    <message>
        <source>Save Preset in Library &amp;As…</source>
        <translation>&amp;Enregistrer le preset dans la bibliothèque sous…</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Puts the values into the library under a name</source>
        <translation>Range les valeurs dans la bibliothèque sous un nom</translation>
    </message>
    <message>
        <source>Rever&amp;t Preset</source>
        <translation>Ré&amp;tablir le preset</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Loads the preset&apos;s file again (one undo step)</source>
        <translation>Recharge le fichier du preset (une étape d&apos;annulation)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <source>Name of the preset:</source>
        <translation>Nom du preset :</translation>
    </message>
    <message>
        <source>The Preset folder itself</source>
        <translation>Le dossier Preset lui-même</translation>
    </message>
    <message>
        <source>Save %1 into the bank:</source>
        <translation>Enregistrer %1 dans la banque :</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>Reverted to %1</source>
        <translation>Rétabli : %1</translation>
    </message>
    <message>
        <source>Preset Library</source>
        <translation>Bibliothèque de presets</translation>
    </message>
    <message>
        <source>Search name, bank or tag</source>
        <translation>Chercher un nom, une banque ou une étiquette</translation>
    </message>
    <message>
        <source>Search presets</source>
        <translation>Chercher des presets</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Par nom</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Plus récents d&apos;abord</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Audition</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>The arrow keys load the next or previous preset at once</source>
        <translation>Les flèches chargent aussitôt le preset suivant ou précédent</translation>
    </message>
    <message>
        <source>Enter or a double click loads the preset</source>
        <translation>Entrée ou un double-clic charge le preset</translation>
    </message>
    <message>
        <source>The chosen preset&apos;s values</source>
        <translation>Les valeurs du preset choisi</translation>
    </message>
    <message>
        <source>Choose a preset to see its values here, beside the editor&apos;s.</source>
        <translation>Choisissez un preset pour voir ses valeurs ici, à côté de celles de l&apos;éditeur.</translation>
    </message>
    <message>
        <source>No presets yet. File → Save Preset keeps the pedal&apos;s values here; each folder inside the Preset folder is a bank.</source>
        <translation>Pas encore de preset. Fichier → Enregistrer le preset garde ici les valeurs de la pédale ; chaque dossier du dossier Preset est une banque.</translation>
    </message>
    <message>
        <source>No preset matches.</source>
        <translation>Aucun preset ne correspond.</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Add to Setlist</source>
        <translation>Ajouter à &amp;la setlist</translation>
    </message>
    <message>
        <source>&amp;New Setlist…</source>
        <translation>&amp;Nouvelle setlist…</translation>
    </message>
    <message>
        <source>Take the &amp;Star Away</source>
        <translation>Retirer des &amp;favoris</translation>
    </message>
    <message>
        <source>&amp;Star</source>
        <translation>F&amp;avori</translation>
    </message>
    <message>
        <source>&amp;Tags…</source>
        <translation>É&amp;tiquettes…</translation>
    </message>
    <message>
        <source>Tags of %1, separated by commas:</source>
        <translation>Étiquettes de %1, séparées par des virgules :</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Renommer…</translation>
    </message>
    <message>
        <source>New name of %1:</source>
        <translation>Nouveau nom de %1 :</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;upliquer</translation>
    </message>
    <message>
        <source>&amp;Move to Bank…</source>
        <translation>Déplacer &amp;vers la banque…</translation>
    </message>
    <message>
        <source>Move %1 to the bank (empty: the Preset folder itself):</source>
        <translation>Déplacer %1 vers la banque (vide : le dossier Preset lui-même) :</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>Mettre %1 à la corbeille ?</translation>
    </message>
    <message>
        <source>&amp;New Bank…</source>
        <translation>&amp;Nouvelle banque…</translation>
    </message>
    <message>
        <source>Name of the new bank:</source>
        <translation>Nom de la nouvelle banque :</translation>
    </message>
    <message>
        <source>&amp;Import Preset…</source>
        <translation>&amp;Importer un preset…</translation>
    </message>
    <message>
        <source>Import &amp;Folder…</source>
        <translation>Importer un &amp;dossier…</translation>
    </message>
    <message>
        <source>&amp;Export Bank…</source>
        <translation>E&amp;xporter la banque…</translation>
    </message>
    <message>
        <source>Firmware upgrade failed: %1: %2</source>
        <translation>Échec de la mise à jour du firmware : %1 : %2</translation>
    </message>
    <message>
        <source>The pedal did not answer within %1 s of its restart. If it waits in its bootloader, start the upgrade again; if not, unplug it, plug it in again and press Request.</source>
        <translation>La pédale n&apos;a pas répondu dans les %1 s après son redémarrage. Si elle attend dans son bootloader, relancez la mise à jour ; sinon débranchez-la, rebranchez-la et appuyez sur Request.</translation>
    </message>
    <message>
        <source>The pedal restarted with firmware %1, not %2</source>
        <translation>La pédale a redémarré avec le firmware %1, pas %2</translation>
    </message>
    <message>
        <source>Firmware %1 is running</source>
        <translation>Le firmware %1 tourne</translation>
    </message>
    <message>
        <source>Firmware upgrade failed: block %1 at 0x%2 reads back different from the image</source>
        <translation>Échec de la mise à jour du firmware : le bloc %1 à 0x%2 se relit différent de l&apos;image</translation>
    </message>
    <message>
        <source>This bootloader belongs to another device (ID 0x%1); nothing was erased</source>
        <translation>Ce bootloader appartient à un autre appareil (ID 0x%1) ; rien n&apos;a été effacé</translation>
    </message>
    <message>
        <source>Nothing was read from this pedal since the editor started, so its settings cannot be kept in the history before the upgrade. Upgrade anyway?</source>
        <translation>Rien n&apos;a été lu de cette pédale depuis le démarrage de l&apos;éditeur : ses réglages ne peuvent pas être conservés dans l&apos;historique avant la mise à jour. Mettre à jour quand même ?</translation>
    </message>
    <message>
        <source>The flash refused the first block although it was erased: it is write-protected. The editor cannot lift the protection; the pedal&apos;s maker can.</source>
        <translation>La flash a refusé le premier bloc bien qu&apos;effacée : elle est protégée en écriture. L&apos;éditeur ne peut pas lever la protection ; le fabricant de la pédale le peut.</translation>
    </message>
    <message>
        <source>The upgrade did not finish. The pedal waits in its bootloader; start the upgrade again — the bootloader cannot be erased, so this always works.</source>
        <translation>La mise à jour n&apos;est pas allée au bout. La pédale attend dans son bootloader ; relancez la mise à jour — le bootloader ne peut pas être effacé, cela marche donc toujours.</translation>
    </message>
    <message>
        <source>The pedal answers only as its bootloader: an upgrade did not finish. Start the upgrade again — the bootloader cannot be erased, so this always works.</source>
        <translation>La pédale ne répond que par son bootloader : une mise à jour n&apos;est pas allée au bout. Relancez la mise à jour — le bootloader ne peut pas être effacé, cela marche donc toujours.</translation>
    </message>
    <message>
        <source>Firmware Upgrade Complete, device will now restart</source>
        <translation>Mise à jour du firmware terminée, l&apos;appareil va redémarrer</translation>
    </message>
    <message>
        <source>%1 found, click Connect</source>
        <translation>%1 trouvé, cliquez sur Connecter</translation>
    </message>
    <message>
        <source>This parameter is currently assigned and cannot be controlled from here</source>
        <translation>Ce paramètre est assigné et ne peut pas être réglé d&apos;ici</translation>
    </message>
    <message>
        <source>These parameters are currently assigned and cannot be controlled from here: </source>
        <translation>Ces paramètres sont assignés et ne peuvent pas être réglés d&apos;ici : </translation>
    </message>
    <message>
        <source>Make sure you have uploaded a tuning before setting this parameter</source>
        <translation>Envoyez d&apos;abord un accordage avant de régler ce paramètre</translation>
    </message>
    <message>
        <source>No tuning selected, Select a tuning before assigning this parameter</source>
        <translation>Aucun accordage choisi : choisissez un accordage avant d&apos;assigner ce paramètre</translation>
    </message>
    <message>
        <source>This tuning has not been implemented yet :( But feel free to get in touch to speed up!</source>
        <translation>Cet accordage n&apos;existe pas encore :( Écrivez-nous pour accélérer les choses !</translation>
    </message>
    <message>
        <source>Error saving file: %1</source>
        <translation>Erreur à l&apos;enregistrement du fichier : %1</translation>
    </message>
    <message>
        <source>Nothing was read from the pedal in this connection, so nothing is recorded before it is changed</source>
        <translation>Rien n&apos;a été lu de la pédale pendant cette connexion, donc rien n&apos;est enregistré avant qu&apos;elle change</translation>
    </message>
    <message>
        <source>File saved successfully: %1</source>
        <translation>Fichier enregistré : %1</translation>
    </message>
    <message>
        <source>No preset was loaded or saved.</source>
        <translation>Aucun preset n&apos;a été chargé ni enregistré.</translation>
    </message>
    <message>
        <source>File loaded successfully: %1</source>
        <translation>Fichier chargé : %1</translation>
    </message>
    <message>
        <source>Load the preset %1?</source>
        <translation>Charger le preset %1 ?</translation>
    </message>
    <message>
        <source>%1 changed since it was loaded. Replace it with the editor&apos;s values?</source>
        <translation>%1 a changé depuis son chargement. Le remplacer par les valeurs de l&apos;éditeur ?</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Firmware image</source>
        <translation>Image du firmware</translation>
    </message>
    <message>
        <source>Choose the firmware</source>
        <translation>Choisir le firmware</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Blocks written</source>
        <translation>Blocs écrits</translation>
    </message>
    <message>
        <source>Bootloader path</source>
        <translation>Chemin du bootloader</translation>
    </message>
    <message>
        <source>How the upgrade talks to the bootloader</source>
        <translation>Comment la mise à jour parle au bootloader</translation>
    </message>
    <message>
        <source>block %v of %m</source>
        <translation>bloc %v sur %m</translation>
    </message>
    <message>
        <source>checked %v of %m</source>
        <translation>vérifié %v sur %m</translation>
    </message>
    <message>
        <source>Blocks checked</source>
        <translation>Blocs vérifiés</translation>
    </message>
    <message>
        <source>Gig View</source>
        <translation>Vue scène</translation>
    </message>
    <message>
        <source>Space, Right, Down or Page Down loads the next preset; Left, Up or Page Up the previous</source>
        <translation>Espace, Droite, Bas ou Page suivante charge le preset suivant ; Gauche, Haut ou Page précédente le précédent</translation>
    </message>
    <message>
        <source>Space, → or Page Down: next preset    ← or Page Up: previous    Escape: close</source>
        <translation>Espace, → ou Page suiv. : preset suivant    ← ou Page préc. : précédent    Échap : fermer</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (manquant)</translation>
    </message>
    <message>
        <source>Gig View – %1</source>
        <translation>Vue scène – %1</translation>
    </message>
    <message>
        <source>This setlist is empty.</source>
        <translation>Cette setlist est vide.</translation>
    </message>
    <message>
        <source>Next: %1  ▶</source>
        <translation>Suivant : %1  ▶</translation>
    </message>
    <message>
        <source>Last preset of the set</source>
        <translation>Dernier preset de la setlist</translation>
    </message>
    <message>
        <source>First preset of the set</source>
        <translation>Premier preset de la setlist</translation>
    </message>
    <message>
        <source>◀  Previous: %1</source>
        <translation>◀  Précédent : %1</translation>
    </message>
    <message>
        <source>Setlist</source>
        <translation>Setlist</translation>
    </message>
    <message>
        <source>No setlists yet</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>New…</source>
        <translation>Nouvelle…</translation>
    </message>
    <message>
        <source>New Setlist</source>
        <translation>Nouvelle setlist</translation>
    </message>
    <message>
        <source>Make an empty setlist</source>
        <translation>Créer une setlist vide</translation>
    </message>
    <message>
        <source>The setlist on stage: Space or Page Down loads the next preset</source>
        <translation>La setlist sur scène : Espace ou Page suivante charge le preset suivant</translation>
    </message>
    <message>
        <source>The setlist&apos;s presets in order</source>
        <translation>Les presets de la setlist dans l&apos;ordre</translation>
    </message>
    <message>
        <source>Drag presets here from the list above, or drag to reorder; Delete takes one out</source>
        <translation>Glissez ici des presets de la liste du dessus, ou glissez pour réordonner ; Suppr en retire un</translation>
    </message>
    <message>
        <source>Name of the new setlist:</source>
        <translation>Nom de la nouvelle setlist :</translation>
    </message>
    <message>
        <source>&amp;Take Out of the Setlist</source>
        <translation>&amp;Retirer de la setlist</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Values side by side</source>
        <translation>Valeurs côte à côte</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Aucun fichier choisi</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>Load Pedal into Editor</source>
        <translation>Charger la pédale dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Load File into Editor</source>
        <translation>Charger le fichier dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Nothing to compare with yet: Request reads the pedal, Choose File… adds a preset or backup.</source>
        <translation>Rien à comparer pour l&apos;instant : Request lit la pédale, Choisir un fichier… ajoute un preset ou une sauvegarde.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Kept states of the pedal</source>
        <translation>États conservés de la pédale</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Heure (UTC)</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Changed since the one before</source>
        <translation>Modifié depuis le précédent</translation>
    </message>
    <message>
        <source>(the first kept)</source>
        <translation>(le premier conservé)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Conservés dans %1</translation>
    </message>
    <message>
        <source>Nothing kept yet: the pedal&apos;s state is kept here before each change that overwrites it</source>
        <translation>Rien de conservé pour l&apos;instant : l&apos;état de la pédale est conservé ici avant chaque changement qui l&apos;écrase</translation>
    </message>
    <message>
        <source>No Tuning Selected</source>
        <translation>Aucun accordage</translation>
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
        <translation>attention</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>Connection Doctor</source>
        <translation>Diagnostic de connexion</translation>
    </message>
    <message>
        <source>Checks of the connection</source>
        <translation>Vérifications de la connexion</translation>
    </message>
    <message>
        <source>&amp;Run Again</source>
        <translation>&amp;Relancer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copies the findings, for a message to support</source>
        <translation>Copie les constats, pour un message au support</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Cause and fix</source>
        <translation>Cause et solution</translation>
    </message>
    <message>
        <source>Fix: %1</source>
        <translation>Solution : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 checks failed: the fix is beside each.</source>
        <translation>
            <numerusform>%n vérification sur %1 a échoué : la solution est à côté.</numerusform>
            <numerusform>%n vérifications sur %1 ont échoué : la solution est à côté de chacune.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every check passed or warned (%n warnings).</source>
        <translation>
            <numerusform>Chaque vérification a réussi ou averti (%n avertissement).</numerusform>
            <numerusform>Chaque vérification a réussi ou averti (%n avertissements).</numerusform>
        </translation>
    </message>
    <message>
        <source>Every check passed.</source>
        <translation>Toutes les vérifications ont réussi.</translation>
    </message>
    <message>
        <source>Note Cut</source>
        <translation>Coupure de notes</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Reading the notes back from the pedal is not available</source>
        <translation>Relire les notes depuis la pédale n&apos;est pas possible</translation>
    </message>
    <message>
        <source>Tuning Filters</source>
        <translation>Filtres d&apos;accordage</translation>
    </message>
    <message>
        <source>Gain of the note filters against frequency</source>
        <translation>Gain des filtres de notes selon la fréquence</translation>
    </message>
    <message>
        <source>&amp;Filters:</source>
        <translation>&amp;Filtres :</translation>
    </message>
    <message>
        <source>&amp;Tuning:</source>
        <translation>&amp;Accordage :</translation>
    </message>
    <message>
        <source>%1 string</source>
        <translation>corde de %1</translation>
    </message>
    <message>
        <source>No tuning selected: no strings to mark</source>
        <translation>Aucun accordage choisi : aucune corde à marquer</translation>
    </message>
    <message>
        <source>Deepest cut at each open string:</source>
        <translation>Coupure la plus profonde à chaque corde à vide :</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Fréquence (Hz)</translation>
    </message>
    <message>
        <source>Gain (dB)</source>
        <translation>Gain (dB)</translation>
    </message>
    <message>
        <source>Set on the pedal itself; shown here as last read.</source>
        <translation>Se règle sur la pédale elle-même ; affiché ici tel que lu en dernier.</translation>
    </message>
    <message>
        <source>Presets and backups (*.txt *.json)</source>
        <translation>Presets et sauvegardes (*.txt *.json)</translation>
    </message>
    <message>
        <source>Setlist: %1</source>
        <translation>Setlist : %1</translation>
    </message>
    <message>
        <source>Bank: %1</source>
        <translation>Banque : %1</translation>
    </message>
    <message>
        <source>No setlists and no presets yet: a gig sheet needs one of them.</source>
        <translation>Pas encore de setlist ni de preset : une feuille de concert a besoin de l&apos;un des deux.</translation>
    </message>
    <message>
        <source>Print the gig sheet of:</source>
        <translation>Imprimer la feuille de concert de :</translation>
    </message>
    <message>
        <source>Export Gig Sheet</source>
        <translation>Exporter la feuille de concert</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 pedals are connected. Which one shall the editor open?</source>
        <translation>%1 pédales sont branchées. Laquelle l&apos;éditeur doit-il ouvrir ?</translation>
    </message>
    <message>
        <source>%1 pedals found: Connection → Connect opens the last one found</source>
        <translation>%1 pédales trouvées : Connexion → Connecter ouvre la dernière trouvée</translation>
    </message>
    <message>
        <source>Upgrade path: %1</source>
        <translation>Chemin de mise à jour : %1</translation>
    </message>
    <message>
        <source>Raw value: 0x%1</source>
        <translation>Valeur brute : 0x%1</translation>
    </message>
    <message>
        <source>None loaded</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <translation>Ressource %1 introuvable</translation>
    </message>
    <message>
        <source>Error loading resource: %1</source>
        <translation>Erreur au chargement de la ressource : %1</translation>
    </message>
    <message>
        <source>Upload the selected algorithm?</source>
        <translation>Envoyer l&apos;algorithme choisi ?</translation>
    </message>
    <message>
        <source>Not a valid hexadecimal message: %1</source>
        <translation>Message hexadécimal non valide : %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Not a valid WAV file: %1</source>
        <translation>Fichier WAV non valide : %1</translation>
    </message>
    <message>
        <source>Too few samples: the file has %1, %2 takes %3</source>
        <translation>Trop peu d&apos;échantillons : le fichier en a %1, %2 en prend %3</translation>
    </message>
    <message>
        <source>Selected file data:<byte value="xd"/>
Name: %1<byte value="xd"/>
Size: %2<byte value="xd"/>
Sample rate: %3<byte value="xd"/>
Bits per sample: %4</source>
        <translation>Données du fichier choisi :<byte value="xd"/>
Nom : %1<byte value="xd"/>
Taille : %2<byte value="xd"/>
Fréquence d&apos;échantillonnage : %3<byte value="xd"/>
Bits par échantillon : %4</translation>
    </message>
    <message>
        <source>Connection to bootloader failed</source>
        <translation>Échec de la connexion au bootloader</translation>
    </message>
    <message>
        <source>Connection to bootloader succeeded, ready for firmware upgrade</source>
        <translation>Connexion au bootloader réussie, prêt pour la mise à jour du firmware</translation>
    </message>
    <message>
        <source>Error loading parameter addresses: %1</source>
        <translation>Erreur au chargement des adresses des paramètres : %1</translation>
    </message>
    <message>
        <source>Save Parameters to pedal?</source>
        <translation>Enregistrer les paramètres dans la pédale ?</translation>
    </message>
    <message>
        <source>Upload Assignments?</source>
        <translation>Envoyer les assignations ?</translation>
    </message>
    <message>
        <source>The backup was made with algorithm version %1; the pedal has %2. Restore anyway?</source>
        <translation>La sauvegarde a été faite avec l&apos;algorithme version %1 ; la pédale a la %2. Restaurer quand même ?</translation>
    </message>
    <message>
        <source>The pedal differs from the backup after the restore:</source>
        <translation>Après la restauration, la pédale diffère de la sauvegarde :</translation>
    </message>
    <message>
        <source>The pedal&apos;s history could not be written: %1</source>
        <translation>L&apos;historique de la pédale n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>Upload Tuning Data?</source>
        <translation>Envoyer les données d&apos;accordage ?</translation>
    </message>
    <message>
        <source>Set new tuning?</source>
        <translation>Régler le nouvel accordage ?</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Aucune mise à jour disponible</translation>
    </message>
    <message>
        <source>Open the firmware upgrade now?</source>
        <translation>Ouvrir la mise à jour du firmware maintenant ?</translation>
    </message>
    <message>
        <source>No recent presets</source>
        <translation>Aucun preset récent</translation>
    </message>
    <message>
        <source>Back up the pedal&apos;s settings first?</source>
        <translation>Sauvegarder d&apos;abord les réglages de la pédale ?</translation>
    </message>
    <message>
        <source>Pedal restored from: %1</source>
        <translation>Pédale restaurée depuis : %1</translation>
    </message>
    <message>
        <source>Save Diagnostic Report</source>
        <translation>Enregistrer le rapport de diagnostic</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Editor Version: </source>
        <translation>Version de l&apos;éditeur : </translation>
    </message>
    <message>
        <source>Device Serial: </source>
        <translation>Numéro de série : </translation>
    </message>
    <message>
        <source>New version available:</source>
        <translation>Nouvelle version disponible :</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>this text; COMMAND --help tells about one command</source>
        <translation>ce texte ; COMMAND --help décrit une commande</translation>
    </message>
    <message>
        <source>the editor&apos;s version</source>
        <translation>la version de l&apos;éditeur</translation>
    </message>
    <message>
        <source>list the serial port PATH as one more pedal (repeatable)</source>
        <translation>lister le port série PATH comme une pédale de plus (répétable)</translation>
    </message>
    <message>
        <source>use the built-in emulated pedal (in its bootloader); it starts afresh every run</source>
        <translation>utiliser la pédale émulée intégrée (dans son bootloader) ; elle repart de zéro à chaque fois</translation>
    </message>
    <message>
        <source>print the result as JSON</source>
        <translation>afficher le résultat en JSON</translation>
    </message>
    <message>
        <source>print the debug console&apos;s lines on stderr</source>
        <translation>afficher sur stderr les lignes de la console de débogage</translation>
    </message>
    <message>
        <source>no progress bars</source>
        <translation>pas de barres de progression</translation>
    </message>
    <message>
        <source>speak en, it, de, fr, es or ja (default: LANG); --json is the same in all</source>
        <translation>parler en, it, de, fr, es ou ja (par défaut : LANG) ; --json est le même dans toutes</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the pedal, a file or the site failed, 2 usage.</source>
        <translation>Code de sortie : 0 fait, 1 échec de la pédale, d&apos;un fichier ou du site, 2 usage.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>ce texte</translation>
    </message>
    <message>
        <source>put a parameter on a control</source>
        <translation>mettre un paramètre sur un contrôle</translation>
    </message>
    <message>
        <source>Puts a parameter on a control and uploads the assignments. CONTROL is 1-4 (or I-IV)
or remote; PARAM a parameter that control offers, bypass or preset for the remote
footswitch, or none.</source>
        <translation>Met un paramètre sur un contrôle et envoie les assignations. CONTROL vaut 1-4 (ou I-IV) ou remote ; PARAM un paramètre que ce contrôle propose, bypass ou preset pour le footswitch externe, ou none.</translation>
    </message>
    <message>
        <source>1-4, I-IV or remote</source>
        <translation>1-4, I-IV ou remote</translation>
    </message>
    <message>
        <source>a parameter the control offers, or none (alone: what it offers)</source>
        <translation>un paramètre que le contrôle propose, ou none (seul : ce qu&apos;il propose)</translation>
    </message>
    <message>
        <source>everything the pedal holds, to a JSON file</source>
        <translation>tout ce que contient la pédale, dans un fichier JSON</translation>
    </message>
    <message>
        <source>Reads everything the editor can read from the pedal (versions, effect number,
footswitch mode, assignments, tuning, the fifteen values) into a JSON backup, written
atomically; the default name holds the pedal&apos;s serial number and the date.</source>
        <translation>Lit tout ce que l&apos;éditeur peut lire de la pédale (versions, numéro d&apos;effet, mode du footswitch, assignations, accordage, les quinze valeurs) dans une sauvegarde JSON, écrite de façon atomique ; le nom par défaut contient le numéro de série de la pédale et la date.</translation>
    </message>
    <message>
        <source>default: a new file in the Backups folder; a folder; - for output</source>
        <translation>par défaut : un nouveau fichier dans le dossier Backups ; un dossier ; - pour la sortie</translation>
    </message>
    <message>
        <source>a note filter&apos;s coefficient table (no pedal needed)</source>
        <translation>la table de coefficients d&apos;un filtre de note (sans pédale)</translation>
    </message>
    <message>
        <source>Prints the peaking filter on NOTE (A1 to G#5) as the console&apos;s calculator does:
Q (default 11) and gain in dB (default -6; positive boosts).</source>
        <translation>Affiche le filtre en cloche sur NOTE (de A1 à G#5) comme le calculateur de la console : Q (par défaut 11) et gain en dB (par défaut -6 ; positif accentue).</translation>
    </message>
    <message>
        <source>A1 to G#5</source>
        <translation>de A1 à G#5</translation>
    </message>
    <message>
        <source>the filter&apos;s Q (default 11)</source>
        <translation>le Q du filtre (par défaut 11)</translation>
    </message>
    <message>
        <source>the gain in dB (default -6)</source>
        <translation>le gain en dB (par défaut -6)</translation>
    </message>
    <message>
        <source>the completion script for a shell</source>
        <translation>le script de complétion d&apos;un shell</translation>
    </message>
    <message>
        <source>Prints the completion script for bash, zsh or fish, as the package installs it:
source &lt;(corvid-cli completion bash).</source>
        <translation>Affiche le script de complétion pour bash, zsh ou fish, tel que le paquet l&apos;installe : source &lt;(corvid-cli completion bash).</translation>
    </message>
    <message>
        <source>bash, zsh or fish</source>
        <translation>bash, zsh ou fish</translation>
    </message>
    <message>
        <source>the parameters that differ between two states</source>
        <translation>les paramètres qui diffèrent entre deux états</translation>
    </message>
    <message>
        <source>Compares the fifteen values of A and B, each pedal (read now) or a file: a preset, a
backup or a history entry. Prints each parameter that differs, raw and in the control&apos;s
terms. Exit status, as diff&apos;s: 0 the same, 1 they differ, 2 trouble (a side that cannot
be read, or a usage error).</source>
        <translation>Compare les quinze valeurs de A et B, chacun pedal (lue maintenant) ou un fichier : un preset, une sauvegarde ou une entrée d&apos;historique. Affiche chaque paramètre qui diffère, brut et dans les termes du contrôle. Code de sortie, comme celui de diff : 0 identiques, 1 différents, 2 problème (un côté illisible, ou une erreur d&apos;usage).</translation>
    </message>
    <message>
        <source>pedal, or a preset, backup or history file</source>
        <translation>pedal, ou un fichier de preset, de sauvegarde ou d&apos;historique</translation>
    </message>
    <message>
        <source>why the pedal cannot be reached, and the fix</source>
        <translation>pourquoi la pédale est injoignable, et la solution</translation>
    </message>
    <message>
        <source>Checks the connection step by step and says for each check pass, warn or fail,
its cause and its fix: the USB bridges, the port and who may open it, the udev
rule, programs holding the port (ModemManager, brltty, a terminal), the bridge&apos;s
latency timer, and a Request over the line; on Windows the FTDI driver and its
version, the pedal&apos;s COM port and its latency timer. Exit 1 when a check fails.</source>
        <translation>Vérifie la connexion pas à pas et donne pour chaque vérification pass, warn ou fail, sa cause et sa solution : les ponts USB, le port et qui peut l&apos;ouvrir, la règle udev, les programmes qui tiennent le port (ModemManager, brltty, un terminal), le latency timer du pont et une Request sur la ligne ; sous Windows le pilote FTDI et sa version, le port COM de la pédale et son latency timer. Sortie 1 quand une vérification échoue.</translation>
    </message>
    <message>
        <source>read or erase a range of the pedal&apos;s EEPROM</source>
        <translation>lire ou effacer une plage de l&apos;EEPROM de la pédale</translation>
    </message>
    <message>
        <source>read: reads addresses N to M (default 0 to 16383) and prints the console&apos;s labelled
lines, or writes the bytes to FILE. erase: erases N to M; since it cannot be undone
it asks first on a terminal, and elsewhere needs --yes (exit 2 without). N and M are
whole numbers from 0 to 65535, N not after M.</source>
        <translation>read : lit les adresses N à M (par défaut 0 à 16383) et affiche les lignes étiquetées de la console, ou écrit les octets dans FILE. erase : efface N à M ; comme c&apos;est irréversible, il demande d&apos;abord sur un terminal et, ailleurs, il faut --yes (sortie 2 sans). N et M sont des entiers de 0 à 65535, N pas après M.</translation>
    </message>
    <message>
        <source>print or save addresses N to M</source>
        <translation>afficher ou enregistrer les adresses N à M</translation>
    </message>
    <message>
        <source>erase addresses N to M</source>
        <translation>effacer les adresses N à M</translation>
    </message>
    <message>
        <source>the first address (default 0)</source>
        <translation>la première adresse (par défaut 0)</translation>
    </message>
    <message>
        <source>the last address (default 16383)</source>
        <translation>la dernière adresse (par défaut 16383)</translation>
    </message>
    <message>
        <source>write the bytes to FILE (- for standard output)</source>
        <translation>écrire les octets dans FILE (- pour la sortie standard)</translation>
    </message>
    <message>
        <source>do not ask</source>
        <translation>ne pas demander</translation>
    </message>
    <message>
        <source>upgrade the firmware through the bootloader</source>
        <translation>mettre à jour le firmware par le bootloader</translation>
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
        <translation>Met à jour le firmware de la pédale : se connecte en mode mise à jour (la pédale doit être dans son bootloader), efface la flash, écrit IMAGE (par défaut : la Firmware_5 intégrée) par blocs de 256 octets, l&apos;enregistrement de version (la version est le dernier chiffre du nom de l&apos;image, ou --firmware-version) et la démarre. IMAGE est brute (.bin) ou Intel HEX (.hex) ; une image qui n&apos;est pas un programme pour la puce de la pédale, ou un bootloader d&apos;une autre puce, est refusée avant tout effacement. Chaque étape doit être acquittée ; la première qui ne l&apos;est pas termine l&apos;exécution (sortie 1). Quand le port accepte 8E1 et que le bootloader répond à Get, les octets de chaque étape partent en une écriture (la voie rapide) et chaque bloc est relu avant le démarrage (--no-verify l&apos;évite) ; sinon 8N1 avec une pause après chaque octet, comme le demande --paced, relu seulement avec --verify. Sur un terminal, il demande d&apos;abord ; ailleurs il faut --yes (sortie 2 sans).</translation>
    </message>
    <message>
        <source>a firmware image (default: the built-in one)</source>
        <translation>une image de firmware (par défaut : celle intégrée)</translation>
    </message>
    <message>
        <source>read every block back and compare</source>
        <translation>relire chaque bloc et comparer</translation>
    </message>
    <message>
        <source>do not read the blocks back</source>
        <translation>ne pas relire les blocs</translation>
    </message>
    <message>
        <source>the version when IMAGE&apos;s name does not end in it</source>
        <translation>la version, quand le nom de IMAGE ne se termine pas par elle</translation>
    </message>
    <message>
        <source>8N1 with a pause after every byte, never 8E1</source>
        <translation>8N1 avec une pause après chaque octet, jamais 8E1</translation>
    </message>
    <message>
        <source>what a short and a long press do</source>
        <translation>ce que font un appui court et un appui long</translation>
    </message>
    <message>
        <source>Sets what a short and a long press do: each bypass or preset. Alone, says what they do
now.</source>
        <translation>Règle ce que font un appui court et un appui long : chacun bypass ou preset. Seul, dit ce qu&apos;ils font maintenant.</translation>
    </message>
    <message>
        <source>bypass or preset</source>
        <translation>bypass ou preset</translation>
    </message>
    <message>
        <source>the pedal&apos;s states kept before each change</source>
        <translation>les états de la pédale conservés avant chaque changement</translation>
    </message>
    <message>
        <source>Before Save Parameters, Assign, Set Footswitch Mode, Set Tuning, a restore or a firmware
upgrade, the editor keeps the pedal&apos;s state as last read in that connection (the newest
100, in the History folder beside the presets). list (the default) numbers them with
their time, operation and what changed since the one before; show N prints entry N&apos;s
backup; restore N puts it back into the pedal as restore does.</source>
        <translation>Avant Save Parameters, Assign, Set Footswitch Mode, Set Tuning, une restauration ou une mise à jour du firmware, l&apos;éditeur conserve l&apos;état de la pédale tel que lu en dernier dans cette connexion (les 100 plus récents, dans le dossier History à côté des presets). list (par défaut) les numérote avec l&apos;heure, l&apos;opération et ce qui a changé depuis le précédent ; show N affiche la sauvegarde de l&apos;entrée N ; restore N la remet dans la pédale comme le fait restore.</translation>
    </message>
    <message>
        <source>number the entries</source>
        <translation>numéroter les entrées</translation>
    </message>
    <message>
        <source>print entry N&apos;s backup</source>
        <translation>afficher la sauvegarde de l&apos;entrée N</translation>
    </message>
    <message>
        <source>put entry N back into the pedal</source>
        <translation>remettre l&apos;entrée N dans la pédale</translation>
    </message>
    <message>
        <source>the entry&apos;s number in the list</source>
        <translation>le numéro de l&apos;entrée dans la liste</translation>
    </message>
    <message>
        <source>restore another algorithm version&apos;s state too</source>
        <translation>restaurer aussi l&apos;état d&apos;une autre version de l&apos;algorithme</translation>
    </message>
    <message>
        <source>versions, footswitch mode, tuning, assignments, parameters</source>
        <translation>versions, mode du footswitch, accordage, assignations, paramètres</translation>
    </message>
    <message>
        <source>Reads the pedal&apos;s device information: firmware and algorithm versions, effect
number, footswitch mode, tuning, control assignments and the fifteen parameters
(name, raw value, value in its units: a level in percent, a pitch in semitones)
as the windows show them.</source>
        <translation>Lit les informations de la pédale : versions du firmware et de l&apos;algorithme, numéro d&apos;effet, mode du footswitch, accordage, assignations des contrôles et les quinze paramètres (nom, valeur brute, valeur dans ses unités : un niveau en pourcentage, une hauteur en demi-tons) comme les fenêtres les affichent.</translation>
    </message>
    <message>
        <source>the presets in the Preset folder, their tags and stars</source>
        <translation>les presets du dossier Preset, leurs tags et favoris</translation>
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
        <translation>La bibliothèque est chaque fichier de preset du dossier Preset (à côté du dossier History) et de ses sous-dossiers, chacun une banque. list (par défaut) les affiche par nom (--newest : les plus récents d&apos;abord), une étoile devant un favori et les tags après ; --bank, --tag et --favourites restreignent la liste. find TEXT liste ceux dont le nom, la banque ou un tag contient TEXT. tag et untag ajoutent ou retirent des tags, star et unstar marquent un favori ; ils sont conservés dans le library.json du dossier. rename PRESET NEW, move PRESET BANK (une banque existante ; &quot;&quot; pour le dossier Preset lui-même), copy PRESET NEW, delete PRESET (vers la corbeille) et restore PRESET (depuis elle, là où il était) gèrent un preset, jamais par-dessus un autre ; un renommage ou un déplacement le suit dans chaque setlist. PRESET est un nom (&quot;Deep Sub&quot;), avec sa banque quand le nom seul ne suffit pas (&quot;Bass/Deep Sub&quot;). preset load prend les mêmes noms.</translation>
    </message>
    <message>
        <source>the presets</source>
        <translation>les presets</translation>
    </message>
    <message>
        <source>the presets that hold TEXT</source>
        <translation>les presets qui contiennent TEXT</translation>
    </message>
    <message>
        <source>part of a name, a bank or a tag</source>
        <translation>une partie d&apos;un nom, d&apos;une banque ou d&apos;un tag</translation>
    </message>
    <message>
        <source>only this bank</source>
        <translation>seulement cette banque</translation>
    </message>
    <message>
        <source>only presets with this tag</source>
        <translation>seulement les presets avec ce tag</translation>
    </message>
    <message>
        <source>only the starred ones</source>
        <translation>seulement les favoris</translation>
    </message>
    <message>
        <source>newest first</source>
        <translation>les plus récents d&apos;abord</translation>
    </message>
    <message>
        <source>add tags to PRESET</source>
        <translation>ajouter des tags à PRESET</translation>
    </message>
    <message>
        <source>take tags from PRESET</source>
        <translation>retirer des tags de PRESET</translation>
    </message>
    <message>
        <source>a preset&apos;s name</source>
        <translation>le nom d&apos;un preset</translation>
    </message>
    <message>
        <source>one tag or more</source>
        <translation>un tag ou plus</translation>
    </message>
    <message>
        <source>mark PRESET a favourite</source>
        <translation>marquer PRESET comme favori</translation>
    </message>
    <message>
        <source>take PRESET&apos;s star away</source>
        <translation>retirer PRESET des favoris</translation>
    </message>
    <message>
        <source>give PRESET a new name (its setlists follow)</source>
        <translation>renommer PRESET (ses setlists suivent)</translation>
    </message>
    <message>
        <source>the new name</source>
        <translation>le nouveau nom</translation>
    </message>
    <message>
        <source>move PRESET to a bank (its setlists follow)</source>
        <translation>déplacer PRESET dans une banque (ses setlists suivent)</translation>
    </message>
    <message>
        <source>a bank of the library; &quot;&quot; for the Preset folder itself</source>
        <translation>une banque de la bibliothèque ; &quot;&quot; pour le dossier Preset lui-même</translation>
    </message>
    <message>
        <source>copy PRESET under a new name</source>
        <translation>copier PRESET sous un nouveau nom</translation>
    </message>
    <message>
        <source>the copy&apos;s name</source>
        <translation>le nom de la copie</translation>
    </message>
    <message>
        <source>move PRESET to the trash</source>
        <translation>mettre PRESET à la corbeille</translation>
    </message>
    <message>
        <source>bring PRESET back from the trash</source>
        <translation>récupérer PRESET dans la corbeille</translation>
    </message>
    <message>
        <source>a preset deleted here</source>
        <translation>un preset supprimé ici</translation>
    </message>
    <message>
        <source>the names a shell completes, one a line</source>
        <translation>les noms que complète un shell, un par ligne</translation>
    </message>
    <message>
        <source>presets, banks, tags or setlists</source>
        <translation>presets, banks, tags ou setlists</translation>
    </message>
    <message>
        <source>the FTDI bridges found</source>
        <translation>les ponts FTDI trouvés</translation>
    </message>
    <message>
        <source>Lists the FTDI bridges found: description, serial number and port.</source>
        <translation>Liste les ponts FTDI trouvés : description, numéro de série et port.</translation>
    </message>
    <message>
        <source>the MIDI channel: omni or 1-16</source>
        <translation>le canal MIDI : omni ou 1-16</translation>
    </message>
    <message>
        <source>Sets the MIDI channel the pedal listens to: omni or 1-16. Alone, says what this editor
last set (the pedal does not report it).</source>
        <translation>Règle le canal MIDI qu&apos;écoute la pédale : omni ou 1-16. Seul, dit ce que cet éditeur a réglé en dernier (la pédale ne le signale pas).</translation>
    </message>
    <message>
        <source>omni or 1-16</source>
        <translation>omni ou 1-16</translation>
    </message>
    <message>
        <source>the notes the pedal cuts (none, one or two)</source>
        <translation>les notes que la pédale coupe (aucune, une ou deux)</translation>
    </message>
    <message>
        <source>Sets the notes the pedal cuts: none, or one or two of A2 A#2 B2 C3 C#3 D3 D#3 E3.
The lower note goes first, whatever the order given. Alone, says what this editor last
set (the pedal does not report it).</source>
        <translation>Règle les notes que la pédale coupe : none, ou une ou deux parmi A2 A#2 B2 C3 C#3 D3 D#3 E3. La note la plus grave passe en premier, quel que soit l&apos;ordre donné. Seul, dit ce que cet éditeur a réglé en dernier (la pédale ne le signale pas).</translation>
    </message>
    <message>
        <source>none, one or two notes</source>
        <translation>none, une ou deux notes</translation>
    </message>
    <message>
        <source>the pedal&apos;s values to a preset file, or back</source>
        <translation>les valeurs de la pédale dans un fichier de preset, ou l&apos;inverse</translation>
    </message>
    <message>
        <source>save: reads the pedal&apos;s fifteen values and writes them as a preset file (the editor&apos;s
format; an existing file is replaced only once the new one is complete).
load: checks the file, then writes each value exactly as the file holds it, one DSP
write per parameter that has an address, in slot order. A file that is not a preset
sends nothing.</source>
        <translation>save : lit les quinze valeurs de la pédale et les écrit dans un fichier de preset (le format de l&apos;éditeur ; un fichier existant n&apos;est remplacé qu&apos;une fois le nouveau complet).
load : vérifie le fichier, puis écrit chaque valeur exactement comme le fichier la contient, une écriture DSP par paramètre doté d&apos;une adresse, dans l&apos;ordre des emplacements. Un fichier qui n&apos;est pas un preset n&apos;envoie rien.</translation>
    </message>
    <message>
        <source>the pedal&apos;s values to FILE</source>
        <translation>les valeurs de la pédale dans FILE</translation>
    </message>
    <message>
        <source>a preset file, or - for standard output</source>
        <translation>un fichier de preset, ou - pour la sortie standard</translation>
    </message>
    <message>
        <source>FILE&apos;s values into the pedal</source>
        <translation>les valeurs de FILE dans la pédale</translation>
    </message>
    <message>
        <source>a preset file, a preset of the library by name, or - for standard input</source>
        <translation>un fichier de preset, un preset de la bibliothèque par son nom, ou - pour l&apos;entrée standard</translation>
    </message>
    <message>
        <source>a diagnostic report for a support mail</source>
        <translation>un rapport de diagnostic pour un courriel au support</translation>
    </message>
    <message>
        <source>Writes a diagnostic report (versions, system, serial ports, connection, the
connection doctor&apos;s findings, what the pedal answered, settings and the log) to
FILE, or prints it.</source>
        <translation>Écrit un rapport de diagnostic (versions, système, ports série, connexion, les constats du diagnostic de connexion, ce qu&apos;a répondu la pédale, réglages et journal) dans FILE, ou l&apos;affiche.</translation>
    </message>
    <message>
        <source>default: standard output</source>
        <translation>par défaut : sortie standard</translation>
    </message>
    <message>
        <source>put a backup back into the pedal, then check it</source>
        <translation>remettre une sauvegarde dans la pédale, puis la vérifier</translation>
    </message>
    <message>
        <source>Checks the whole backup first (a bad or foreign file changes nothing), then sends its
values, the stored values, the assignments, the footswitch mode and the tuning, reads
the pedal back and reports any difference (exit 1). A backup of another algorithm
version is restored only when the user says so: asked on a terminal, --yes elsewhere.</source>
        <translation>Vérifie d&apos;abord toute la sauvegarde (un fichier abîmé ou étranger ne change rien), puis envoie ses valeurs, les valeurs enregistrées, les assignations, le mode du footswitch et l&apos;accordage, relit la pédale et signale toute différence (sortie 1). Une sauvegarde d&apos;une autre version de l&apos;algorithme n&apos;est restaurée que si l&apos;utilisateur le dit : demandé sur un terminal, --yes ailleurs.</translation>
    </message>
    <message>
        <source>a backup file, or - for standard input</source>
        <translation>un fichier de sauvegarde, ou - pour l&apos;entrée standard</translation>
    </message>
    <message>
        <source>restore another algorithm version&apos;s backup too</source>
        <translation>restaurer aussi la sauvegarde d&apos;une autre version de l&apos;algorithme</translation>
    </message>
    <message>
        <source>send one raw hex message</source>
        <translation>envoyer un message hexadécimal brut</translation>
    </message>
    <message>
        <source>Sends one raw hex message (two digits a byte) as it stands.</source>
        <translation>Envoie tel quel un message hexadécimal brut (deux chiffres par octet).</translation>
    </message>
    <message>
        <source>two hex digits a byte</source>
        <translation>deux chiffres hexadécimaux par octet</translation>
    </message>
    <message>
        <source>tell the pedal the guitar&apos;s tuning</source>
        <translation>indiquer à la pédale l&apos;accordage de la guitare</translation>
    </message>
    <message>
        <source>Tells the pedal which tuning the guitar is in: none or standard (0 or 1, or the name the
parameter window shows, &quot;Standard EADGBE&quot;). Only these two are built into the pedal
yet: drop-d, dadgad and ebabdbgbbbeb (2-4) are named but refused (exit 1), nothing sent.</source>
        <translation>Indique à la pédale l&apos;accordage de la guitare : none ou standard (0 ou 1, ou le nom qu&apos;affiche la fenêtre des paramètres, &quot;Standard EADGBE&quot;). Seuls ces deux sont intégrés à la pédale pour l&apos;instant : drop-d, dadgad et ebabdbgbbbeb (2-4) sont nommés mais refusés (sortie 1), rien n&apos;est envoyé.</translation>
    </message>
    <message>
        <source>write one parameter live</source>
        <translation>écrire un paramètre en direct</translation>
    </message>
    <message>
        <source>Writes one parameter live. PARAM is a name (&quot;Input Level&quot;, input-level) or a slot
0-14. VALUE is raw (0x00400000) or as the windows show it: a level 0-1023 or a
share of its range (50.0%), a step 0-N, a pitch -12..+12, on or off.</source>
        <translation>Écrit un paramètre en direct. PARAM est un nom (&quot;Input Level&quot;, input-level) ou un emplacement 0-14. VALUE est brute (0x00400000) ou comme les fenêtres l&apos;affichent : un niveau 0-1023 ou une part de sa plage (50.0%), un pas 0-N, une hauteur -12..+12, on ou off.</translation>
    </message>
    <message>
        <source>a parameter&apos;s name or slot</source>
        <translation>le nom ou l&apos;emplacement d&apos;un paramètre</translation>
    </message>
    <message>
        <source>raw, or as the windows show it</source>
        <translation>brute, ou comme les fenêtres l&apos;affichent</translation>
    </message>
    <message>
        <source>ordered lists of library presets for a gig, and their printed sheet</source>
        <translation>listes ordonnées de presets de la bibliothèque pour un concert, et leur feuille imprimée</translation>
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
        <translation>Une setlist est une liste ordonnée de presets de la bibliothèque, conservée sous NAME.json dans le dossier Setlists à côté du dossier Preset. list (par défaut) les nomme ; show NAME en affiche une dans l&apos;ordre ; create NAME en crée une vide ; add NAME PRESET ajoute un preset à la fin (--at N : à la position N) ; remove NAME PRESET le retire (PRESET peut être sa position). sheet NAME -o FILE.pdf imprime la feuille de concert : les valeurs de chaque preset et ce qu&apos;y font les contrôles (--bank : NAME est une banque ; --read-pedal lit d&apos;abord les assignations des contrôles sur la pédale). La page est au format Letter là où l&apos;on mesure en pouces, A4 ailleurs.</translation>
    </message>
    <message>
        <source>the setlists</source>
        <translation>les setlists</translation>
    </message>
    <message>
        <source>the presets of NAME in order</source>
        <translation>les presets de NAME dans l&apos;ordre</translation>
    </message>
    <message>
        <source>make an empty setlist NAME</source>
        <translation>créer une setlist vide NAME</translation>
    </message>
    <message>
        <source>put PRESET into NAME</source>
        <translation>mettre PRESET dans NAME</translation>
    </message>
    <message>
        <source>take PRESET out of NAME</source>
        <translation>retirer PRESET de NAME</translation>
    </message>
    <message>
        <source>print NAME&apos;s gig sheet to a PDF</source>
        <translation>imprimer la feuille de concert de NAME dans un PDF</translation>
    </message>
    <message>
        <source>a setlist&apos;s name</source>
        <translation>le nom d&apos;une setlist</translation>
    </message>
    <message>
        <source>its position, from 1 (default: the end)</source>
        <translation>sa position, à partir de 1 (par défaut : la fin)</translation>
    </message>
    <message>
        <source>the PDF to write</source>
        <translation>le PDF à écrire</translation>
    </message>
    <message>
        <source>NAME is a bank of the library</source>
        <translation>NAME est une banque de la bibliothèque</translation>
    </message>
    <message>
        <source>read the controls&apos; assignments from the pedal first</source>
        <translation>lire d&apos;abord les assignations des contrôles sur la pédale</translation>
    </message>
    <message>
        <source>store the assignable parameters in the pedal</source>
        <translation>enregistrer les paramètres assignables dans la pédale</translation>
    </message>
    <message>
        <source>Stores the five assignable parameters in the pedal (Save Parameters).</source>
        <translation>Enregistre dans la pédale les cinq paramètres assignables (Save Parameters).</translation>
    </message>
    <message>
        <source>the cut each open string gets from the note filters</source>
        <translation>la coupure que chaque corde à vide reçoit des filtres de notes</translation>
    </message>
    <message>
        <source>For each group of note filters, the deepest cut each open string of the tuning gets
(default: Standard EADGBE), computed from the bytes the pedal receives. No pedal needed.</source>
        <translation>Pour chaque groupe de filtres de notes, la coupure la plus profonde que reçoit chaque corde à vide de l&apos;accordage (par défaut : Standard EADGBE), calculée à partir des octets que reçoit la pédale. Sans pédale.</translation>
    </message>
    <message>
        <source>upload the note filters&apos; coefficient tables</source>
        <translation>envoyer les tables de coefficients des filtres de notes</translation>
    </message>
    <message>
        <source>Uploads the 32 note filters&apos; coefficient tables (640 bytes) after the
pre-upload message, as Settings &gt; Upload Tuning Data does.</source>
        <translation>Envoie les tables de coefficients des 32 filtres de notes (640 octets) après le message de pré-envoi, comme Settings &gt; Upload Tuning Data.</translation>
    </message>
    <message>
        <source>upload an algorithm (default: the first of the list)</source>
        <translation>envoyer un algorithme (par défaut : le premier de la liste)</translation>
    </message>
    <message>
        <source>Uploads the named algorithm (default: the first of the list) into the
pedal&apos;s DSP and prints the pedal&apos;s answer.</source>
        <translation>Envoie l&apos;algorithme nommé (par défaut : le premier de la liste) dans le DSP de la pédale et affiche la réponse de la pédale.</translation>
    </message>
    <message>
        <source>an algorithm of the list</source>
        <translation>un algorithme de la liste</translation>
    </message>
    <message>
        <source>this editor&apos;s version; --check asks the maker&apos;s site</source>
        <translation>la version de cet éditeur ; --check interroge le site du fabricant</translation>
    </message>
    <message>
        <source>Prints the editor&apos;s version. --check asks the maker&apos;s web site for the newest one
(CORVID_WEB_BASE overrides the site) and says whether it is newer; a failed check is
reported on stderr and the exit status is 1.</source>
        <translation>Affiche la version de l&apos;éditeur. --check demande la plus récente au site du fabricant (CORVID_WEB_BASE remplace le site) et dit si elle est plus récente ; un échec est signalé sur stderr et le code de sortie est 1.</translation>
    </message>
    <message>
        <source>ask the maker&apos;s site for the newest</source>
        <translation>demander la plus récente au site du fabricant</translation>
    </message>
    <message>
        <source>Talks to a Corvid MK3 pedal as the editor does.</source>
        <translation>Parle à une pédale Corvid MK3 comme le fait l&apos;éditeur.</translation>
    </message>
    <message>
        <source>Type %1 or a percentage, then Enter; Escape restores</source>
        <translation>Tapez %1 ou un pourcentage, puis Entrée ; Échap rétablit</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>step %1 of %2</source>
        <translation>pas %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 semitone</source>
        <translation>
            <numerusform>%1 demi-ton</numerusform>
            <numerusform>%1 demi-tons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 semitones</source>
        <translation>
            <numerusform>%1 demi-ton</numerusform>
            <numerusform>%1 demi-tons</numerusform>
        </translation>
    </message>
    <message>
        <source>Control I</source>
        <translation>Commande I</translation>
    </message>
    <message>
        <source>Control II</source>
        <translation>Commande II</translation>
    </message>
    <message>
        <source>Control III</source>
        <translation>Commande III</translation>
    </message>
    <message>
        <source>Control IV</source>
        <translation>Commande IV</translation>
    </message>
    <message>
        <source>Remote Footswitch</source>
        <translation>Footswitch externe</translation>
    </message>
    <message>
        <source>no pitch</source>
        <translation>aucune hauteur</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>hors plage</translation>
    </message>
    <message>
        <source>Note Cu&amp;t…</source>
        <translation>Coupure de no&amp;tes…</translation>
    </message>
    <message>
        <source>Voices, Tone, 1st Harmonic, Wave and Split are set on the pedal itself; shown here as last read.</source>
        <translation>Voix, Tonalité, 1re harmonique, Onde et Split se règlent sur la pédale elle-même ; affichés ici tels que lus en dernier.</translation>
    </message>
    <message>
        <source>Not a preset</source>
        <translation>Pas un preset</translation>
    </message>
    <message>
        <source>The editor holds %1</source>
        <translation>L&apos;éditeur a %1</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>Non assigné</translation>
    </message>
    <message>
        <source>Not readable: %1</source>
        <translation>Illisible : %1</translation>
    </message>
    <message>
        <source>%1: not read from the pedal</source>
        <translation>%1 : non lu depuis la pédale</translation>
    </message>
    <message>
        <source>%1: %2, %3 here</source>
        <translation>%1 : %2, ici %3</translation>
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
        <translation>Footswitch, appui court : %1</translation>
    </message>
    <message>
        <source>Footswitch, long press: %1</source>
        <translation>Footswitch, appui long : %1</translation>
    </message>
    <message>
        <source>no such preset in the library</source>
        <translation>aucun preset de ce nom dans la bibliothèque</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>page %1</translation>
    </message>
    <message>
        <source>No presets.</source>
        <translation>Aucun preset.</translation>
    </message>
    <message>
        <source>The gig sheet could not be drawn</source>
        <translation>La feuille de concert n&apos;a pas pu être dessinée</translation>
    </message>
    <message>
        <source>fix: %1</source>
        <translation>solution : %1</translation>
    </message>
    <message>
        <source>%1 ms: every bootloader acknowledgement waits up to that long, so the compatible upgrade and an EEPROM read take longer</source>
        <translation>%1 ms : chaque accusé du bootloader attend jusqu&apos;à ce délai, la mise à jour compatible et une lecture de l&apos;EEPROM prennent donc plus de temps</translation>
    </message>
    <message>
        <source>Not tried: no port of the pedal&apos;s was found</source>
        <translation>Non essayé : aucun port de la pédale n&apos;a été trouvé</translation>
    </message>
    <message>
        <source>Plug the pedal in with a USB data cable (some cables carry only power), then run the doctor again</source>
        <translation>Branchez la pédale avec un câble USB de données (certains câbles ne font passer que le courant), puis relancez le docteur</translation>
    </message>
    <message>
        <source>The pedal&apos;s bridge: %1: driven by %2, not ftdi_sio</source>
        <translation>Le convertisseur de la pédale : %1 : piloté par %2, pas ftdi_sio</translation>
    </message>
    <message>
        <source>%1, then plug the pedal in again</source>
        <translation>%1, puis rebranchez la pédale</translation>
    </message>
    <message>
        <source>The pedal&apos;s bridge: %1</source>
        <translation>Le convertisseur de la pédale : %1</translation>
    </message>
    <message>
        <source>No USB serial bridge; the port named is checked: %1</source>
        <translation>Aucun convertisseur USB-série ; le port indiqué est vérifié : %1</translation>
    </message>
    <message>
        <source>Bridges: %1; the port named is checked: %2</source>
        <translation>Convertisseurs : %1 ; le port indiqué est vérifié : %2</translation>
    </message>
    <message>
        <source>No USB serial bridge is plugged in</source>
        <translation>Aucun convertisseur USB-série n&apos;est branché</translation>
    </message>
    <message>
        <source>Bridges found, none the pedal&apos;s (%1): %2</source>
        <translation>Convertisseurs trouvés, aucun de la pédale (%1) : %2</translation>
    </message>
    <message>
        <source>No such port: %1</source>
        <translation>Port inexistant : %1</translation>
    </message>
    <message>
        <source>Plug the pedal in, or name its port with %1</source>
        <translation>Branchez la pédale, ou indiquez son port avec %1</translation>
    </message>
    <message>
        <source>%1 is not a serial port</source>
        <translation>%1 n&apos;est pas un port série</translation>
    </message>
    <message>
        <source>Name the pedal&apos;s port, e.g. %1</source>
        <translation>Indiquez le port de la pédale, p. ex. %1</translation>
    </message>
    <message>
        <source>%1: you may open it</source>
        <translation>%1 : vous pouvez l&apos;ouvrir</translation>
    </message>
    <message>
        <source>%1: you (%2; no groups) may not open it</source>
        <translation>%1 : vous (%2 ; aucun groupe) ne pouvez pas l&apos;ouvrir</translation>
    </message>
    <message>
        <source>%1: you (%2; groups %3) may not open it</source>
        <translation>%1 : vous (%2 ; groupes %3) ne pouvez pas l&apos;ouvrir</translation>
    </message>
    <message>
        <source>%1, then log out and in again (or install the udev rule %2)</source>
        <translation>%1, puis fermez et rouvrez la session (ou installez la règle udev %2)</translation>
    </message>
    <message>
        <source>Install the udev rule %1 (it gives the logged-in user the pedal&apos;s port), or for now: %2</source>
        <translation>Installez la règle udev %1 (elle donne le port de la pédale à l&apos;utilisateur connecté), ou pour l&apos;instant : %2</translation>
    </message>
    <message>
        <source>The udev rule is not installed: only the port&apos;s group may open the pedal, and ModemManager may probe it</source>
        <translation>La règle udev n&apos;est pas installée : seul le groupe du port peut ouvrir la pédale, et ModemManager peut la sonder</translation>
    </message>
    <message>
        <source>%1 does not name the pedal&apos;s bridge (0403:6015)</source>
        <translation>%1 ne nomme pas le convertisseur de la pédale (0403:6015)</translation>
    </message>
    <message>
        <source>%1 matches the pedal&apos;s bridge</source>
        <translation>%1 correspond au convertisseur de la pédale</translation>
    </message>
    <message>
        <source>%1 (if no braille display is used)</source>
        <translation>%1 (si aucun afficheur braille n&apos;est utilisé)</translation>
    </message>
    <message>
        <source>%1 (the udev rule %2 keeps it away from the pedal)</source>
        <translation>%1 (la règle udev %2 le tient à l&apos;écart de la pédale)</translation>
    </message>
    <message>
        <source>Close %1, or end it: %2</source>
        <translation>Fermez %1, ou arrêtez-le : %2</translation>
    </message>
    <message>
        <source>%1 is held by %2, pid %3</source>
        <translation>%1 est tenu par %2, pid %3</translation>
    </message>
    <message>
        <source>%1 is held by %2 (the modem manager, probing new serial devices), pid %3</source>
        <translation>%1 est tenu par %2 (le gestionnaire de modems, qui sonde les nouveaux périphériques série), pid %3</translation>
    </message>
    <message>
        <source>%1 is held by %2 (the braille display daemon, claiming USB serial bridges), pid %3</source>
        <translation>%1 est tenu par %2 (le démon des afficheurs braille, qui s&apos;empare des convertisseurs USB-série), pid %3</translation>
    </message>
    <message>
        <source>No other program has %1 open</source>
        <translation>Aucun autre programme n&apos;a ouvert %1</translation>
    </message>
    <message>
        <source>No other program of yours has %1 open</source>
        <translation>Aucun autre de vos programmes n&apos;a ouvert %1</translation>
    </message>
    <message>
        <source>ModemManager is not running</source>
        <translation>ModemManager ne tourne pas</translation>
    </message>
    <message>
        <source>ModemManager runs; the udev rule tells it to leave the pedal alone</source>
        <translation>ModemManager tourne ; la règle udev lui dit de laisser la pédale tranquille</translation>
    </message>
    <message>
        <source>ModemManager runs and nothing tells it to leave the pedal alone: it may probe the port and hold it for seconds after the pedal is plugged in</source>
        <translation>ModemManager tourne et rien ne lui dit de laisser la pédale tranquille : il peut sonder le port et le garder des secondes après le branchement de la pédale</translation>
    </message>
    <message>
        <source>%1 lets brltty claim the pedal&apos;s bridge (0403:6015)</source>
        <translation>%1 laisse brltty s&apos;emparer du convertisseur de la pédale (0403:6015)</translation>
    </message>
    <message>
        <source>No brltty rule claims the pedal&apos;s bridge</source>
        <translation>Aucune règle brltty ne s&apos;empare du convertisseur de la pédale</translation>
    </message>
    <message>
        <source>%1 is not a USB bridge: it has no latency timer</source>
        <translation>%1 n&apos;est pas un convertisseur USB : il n&apos;a pas de minuterie de latence</translation>
    </message>
    <message>
        <source>%1 (the udev rule sets it at plug-in)</source>
        <translation>%1 (la règle udev la règle au branchement)</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Not tried: the port cannot be used</source>
        <translation>Non essayé : le port ne peut pas être utilisé</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Convertisseur</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>udev rule</source>
        <translation>Règle udev</translation>
    </message>
    <message>
        <source>Other programs</source>
        <translation>Autres programmes</translation>
    </message>
    <message>
        <source>Latency timer</source>
        <translation>Minuterie de latence</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Liaison</translation>
    </message>
    <message>
        <source>Install FTDI&apos;s VCP driver (%1), or in devmgmt.msc: the FT230X Basic UART under Other devices → Update driver → Search automatically; then plug the pedal in again</source>
        <translation>Installez le pilote VCP de FTDI (%1), ou dans devmgmt.msc : FT230X Basic UART sous Autres périphériques → Mettre à jour le pilote → Rechercher automatiquement ; puis rebranchez la pédale</translation>
    </message>
    <message>
        <source>Windows has seen the pedal&apos;s bridge (0403:6015), but the FTDI driver is not installed</source>
        <translation>Windows a vu le convertisseur de la pédale (0403:6015), mais le pilote FTDI n&apos;est pas installé</translation>
    </message>
    <message>
        <source>The FTDI driver is not installed</source>
        <translation>Le pilote FTDI n&apos;est pas installé</translation>
    </message>
    <message>
        <source>The FTDI driver is installed without its serial port part (VCP): the pedal gets no COM port</source>
        <translation>Le pilote FTDI est installé sans sa partie port série (VCP) : la pédale n&apos;obtient pas de port COM</translation>
    </message>
    <message>
        <source>The FTDI driver is installed (its version shows once the pedal is plugged in)</source>
        <translation>Le pilote FTDI est installé (sa version s&apos;affiche une fois la pédale branchée)</translation>
    </message>
    <message>
        <source>FTDI driver %1</source>
        <translation>Pilote FTDI %1</translation>
    </message>
    <message>
        <source>The FTDI driver runs no bridge of the pedal&apos;s; the port named is checked: %1</source>
        <translation>Le pilote FTDI ne gère aucun convertisseur de la pédale ; le port indiqué est vérifié : %1</translation>
    </message>
    <message>
        <source>The FTDI driver runs no bridge of the pedal&apos;s (0403:6015): it is not plugged in</source>
        <translation>Le pilote FTDI ne gère aucun convertisseur de la pédale (0403:6015) : elle n&apos;est pas branchée</translation>
    </message>
    <message>
        <source>The pedal&apos;s bridge (serial %1) has no COM port: the driver&apos;s Load VCP option is off</source>
        <translation>Le convertisseur de la pédale (série %1) n&apos;a pas de port COM : l&apos;option Load VCP du pilote est désactivée</translation>
    </message>
    <message>
        <source>In devmgmt.msc: Universal Serial Bus controllers → USB Serial Converter → Properties → Advanced → tick Load VCP; then plug the pedal in again</source>
        <translation>Dans devmgmt.msc : Contrôleurs de bus USB → USB Serial Converter → Propriétés → Avancé → cochez Load VCP ; puis rebranchez la pédale</translation>
    </message>
    <message>
        <source>In devmgmt.msc: Ports (COM &amp; LPT) → USB Serial Port (%1) → Properties → Port Settings → Advanced… → Latency Timer (msec): 1</source>
        <translation>Dans devmgmt.msc : Ports (COM et LPT) → USB Serial Port (%1) → Propriétés → Paramètres du port → Avancé… → Latency Timer (msec) : 1</translation>
    </message>
    <message>
        <source>The built-in emulated pedal</source>
        <translation>La pédale émulée intégrée</translation>
    </message>
    <message>
        <source>Mend what failed above first</source>
        <translation>Réparez d&apos;abord ce qui a échoué plus haut</translation>
    </message>
    <message>
        <source>Connected in upgrade mode: the bootloader has the line</source>
        <translation>Connecté en mode mise à jour : le bootloader tient la liaison</translation>
    </message>
    <message>
        <source>Finish the upgrade, or untick Upgrade Mode, Disconnect and Connect</source>
        <translation>Terminez la mise à jour, ou décochez Mode mise à jour, Déconnecter puis Connecter</translation>
    </message>
    <message>
        <source>Not tried: no pedal was found to open</source>
        <translation>Non essayé : aucune pédale trouvée à ouvrir</translation>
    </message>
    <message>
        <source>Plug the pedal in (see the checks above)</source>
        <translation>Branchez la pédale (voir les vérifications plus haut)</translation>
    </message>
    <message>
        <source>The port does not open: %1</source>
        <translation>Le port ne s&apos;ouvre pas : %1</translation>
    </message>
    <message>
        <source>See the checks above</source>
        <translation>Voir les vérifications plus haut</translation>
    </message>
    <message>
        <source>Opens at 115,200 8N1 and the pedal answers: firmware %1, algorithm %2</source>
        <translation>S&apos;ouvre à 115 200 8N1 et la pédale répond : firmware %1, algorithme %2</translation>
    </message>
    <message>
        <source>The bootloader answers instead of the pedal: it waits for a firmware upgrade</source>
        <translation>Le bootloader répond à la place de la pédale : il attend une mise à jour du firmware</translation>
    </message>
    <message>
        <source>%1, or Firmware Upgrade in the window</source>
        <translation>%1, ou Mise à jour du firmware dans la fenêtre</translation>
    </message>
    <message>
        <source>The request could not be sent: %1</source>
        <translation>La requête n&apos;a pas pu être envoyée : %1</translation>
    </message>
    <message>
        <source>The pedal takes bytes but does not answer: is it powered, is the algorithm uploaded?</source>
        <translation>La pédale reçoit des octets mais ne répond pas : est-elle alimentée, l&apos;algorithme est-il envoyé ?</translation>
    </message>
    <message>
        <source>Power the pedal, then upload the algorithm: %1</source>
        <translation>Alimentez la pédale, puis envoyez l&apos;algorithme : %1</translation>
    </message>
    <message>
        <source>Garbage comes back (another device, or another speed): %1</source>
        <translation>Des octets incohérents reviennent (un autre périphérique, ou une autre vitesse) : %1</translation>
    </message>
    <message>
        <source>Check that the port is the pedal&apos;s and that nothing else changed its speed</source>
        <translation>Vérifiez que le port est celui de la pédale et que rien d&apos;autre n&apos;a changé sa vitesse</translation>
    </message>
    <message>
        <source>%1 exists: add --force to replace it</source>
        <translation>%1 existe : ajoutez --force pour le remplacer</translation>
    </message>
    <message>
        <source>Replace %1?</source>
        <translation>Remplacer %1 ?</translation>
    </message>
    <message>
        <source>replace the file if it exists</source>
        <translation>remplacer le fichier s&apos;il existe</translation>
    </message>
    <message>
        <source>no control named %1</source>
        <translation>aucun contrôle nommé %1</translation>
    </message>
    <message>
        <source>%1 does not offer %2; it offers %3</source>
        <translation>%1 ne propose pas %2 ; il propose %3</translation>
    </message>
    <message>
        <source>no note named %1 (%2 to %3)</source>
        <translation>aucune note nommée %1 (%2 à %3)</translation>
    </message>
    <message>
        <source>%1 takes a number of dB: %2</source>
        <translation>%1 attend un nombre de dB : %2</translation>
    </message>
    <message>
        <source>%1 takes a number: %2</source>
        <translation>%1 attend un nombre : %2</translation>
    </message>
    <message>
        <source>Cannot compute the filter: %1</source>
        <translation>Impossible de calculer le filtre : %1</translation>
    </message>
    <message>
        <source>Start address %1 is after end address %2</source>
        <translation>L&apos;adresse de début %1 est après l&apos;adresse de fin %2</translation>
    </message>
    <message>
        <source>erasing cannot be undone: add --yes to erase addresses %1 to %2</source>
        <translation>l&apos;effacement est définitif : ajoutez --yes pour effacer les adresses %1 à %2</translation>
    </message>
    <message>
        <source>Erased EEPROM addresses %1 to %2</source>
        <translation>Adresses EEPROM %1 à %2 effacées</translation>
    </message>
    <message>
        <source>Error saving file %1: %2</source>
        <translation>Erreur à l&apos;enregistrement du fichier %1 : %2</translation>
    </message>
    <message>
        <source>Read %1 bytes into %2</source>
        <translation>%1 octets lus dans %2</translation>
    </message>
    <message>
        <source>the image&apos;s name must end in its version digit (or add --firmware-version N): %1</source>
        <translation>le nom de l&apos;image doit finir par le chiffre de sa version (ou ajoutez --firmware-version N) : %1</translation>
    </message>
    <message>
        <source>Upgrade the pedal&apos;s firmware with %1?</source>
        <translation>Mettre à jour le firmware de la pédale avec %1 ?</translation>
    </message>
    <message>
        <source>footswitch takes two of bypass and preset</source>
        <translation>footswitch attend deux valeurs parmi bypass et preset</translation>
    </message>
    <message>
        <source>Footswitch: short press %1, long press %2</source>
        <translation>Footswitch : appui court %1, appui long %2</translation>
    </message>
    <message>
        <source>an entry is a number from 1: %1</source>
        <translation>une entrée est un nombre à partir de 1 : %1</translation>
    </message>
    <message>
        <source>no entry %1 (there are %2); see %3</source>
        <translation>pas d&apos;entrée %1 (il y en a %2) ; voir %3</translation>
    </message>
    <message>
        <source>No history yet: %1 is empty</source>
        <translation>Pas encore d&apos;historique : %1 est vide</translation>
    </message>
    <message>
        <source>Firmware version: %1</source>
        <translation>Version du firmware : %1</translation>
    </message>
    <message>
        <source>Algorithm version: %1</source>
        <translation>Version de l&apos;algorithme : %1</translation>
    </message>
    <message>
        <source>Effect number: %1</source>
        <translation>Numéro d&apos;effet : %1</translation>
    </message>
    <message>
        <source>Footswitch mode: %1 (short press %2, long press %3)</source>
        <translation>Mode du footswitch : %1 (appui court %2, appui long %3)</translation>
    </message>
    <message>
        <source>Tuning: %1 %2</source>
        <translation>Accordage : %1 %2</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Paramètres :</translation>
    </message>
    <message>
        <source>Renamed to %1</source>
        <translation>Renommé en %1</translation>
    </message>
    <message>
        <source>Moved to %1</source>
        <translation>Déplacé vers %1</translation>
    </message>
    <message>
        <source>Copied to %1</source>
        <translation>Copié vers %1</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1 restauré</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 mis à la corbeille</translation>
    </message>
    <message>
        <source>No presets in %1</source>
        <translation>Aucun preset dans %1</translation>
    </message>
    <message>
        <source>No preset matches</source>
        <translation>Aucun preset ne correspond</translation>
    </message>
    <message>
        <source>a channel is omni or 1 to 16: %1</source>
        <translation>un canal est omni ou de 1 à 16 : %1</translation>
    </message>
    <message>
        <source>MIDI channel: %1</source>
        <translation>Canal MIDI : %1</translation>
    </message>
    <message>
        <source>note-cut takes at most two notes</source>
        <translation>note-cut attend au plus deux notes</translation>
    </message>
    <message>
        <source>the same note twice: %1</source>
        <translation>la même note deux fois : %1</translation>
    </message>
    <message>
        <source>Note cut: %1</source>
        <translation>Coupure de notes : %1</translation>
    </message>
    <message>
        <source>Preset saved: %1</source>
        <translation>Preset enregistré : %1</translation>
    </message>
    <message>
        <source>Preset loaded: %1 (%2 parameters written)</source>
        <translation>Preset chargé : %1 (%2 paramètres écrits)</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>Rapport écrit : %1</translation>
    </message>
    <message>
        <source>send takes whole bytes of two hex digits each: %1</source>
        <translation>send attend des octets entiers de deux chiffres hexadécimaux chacun : %1</translation>
    </message>
    <message>
        <source>none or standard (the others are not built in yet)</source>
        <translation>none ou standard (les autres ne sont pas encore intégrés)</translation>
    </message>
    <message>
        <source>no tuning named %1</source>
        <translation>aucun accordage nommé %1</translation>
    </message>
    <message>
        <source>no parameter named %1</source>
        <translation>aucun paramètre nommé %1</translation>
    </message>
    <message>
        <source>no parameter named %1 (did you mean %2?)</source>
        <translation>aucun paramètre nommé %1 (vouliez-vous dire %2 ?)</translation>
    </message>
    <message>
        <source>%1 is on %2: free it with `%3`</source>
        <translation>%1 est sur %2 : libérez-le avec `%3`</translation>
    </message>
    <message>
        <source>Gig sheet of %1 (%2) written to %3</source>
        <translation>Feuille de concert de %1 (%2) écrite dans %3</translation>
    </message>
    <message>
        <source>No setlists in %1</source>
        <translation>Aucune setlist dans %1</translation>
    </message>
    <message>
        <source>No presets in the bank %1</source>
        <translation>Aucun preset dans la banque %1</translation>
    </message>
    <message>
        <source>No %1 in the setlist %2</source>
        <translation>Pas de %1 dans la setlist %2</translation>
    </message>
    <message>
        <source>Took %1 out of %2</source>
        <translation>%1 retiré de %2</translation>
    </message>
    <message>
        <source>The setlist %1 is empty</source>
        <translation>La setlist %1 est vide</translation>
    </message>
    <message>
        <source>--at takes a position from 1, not %1</source>
        <translation>--at attend une position à partir de 1, pas %1</translation>
    </message>
    <message>
        <source>default: Standard EADGBE</source>
        <translation>par défaut : Standard EADGBE</translation>
    </message>
    <message>
        <source>no tuning with open strings named %1</source>
        <translation>aucun accordage à cordes à vide nommé %1</translation>
    </message>
    <message>
        <source>Tuning data uploaded: %1 tables, %2 bytes</source>
        <translation>Données d&apos;accordage envoyées : %1 tables, %2 octets</translation>
    </message>
    <message>
        <source>no algorithm is listed; see %1</source>
        <translation>aucun algorithme n&apos;est listé ; voir %1</translation>
    </message>
    <message>
        <source>no algorithm named %1; see %2</source>
        <translation>aucun algorithme nommé %1 ; voir %2</translation>
    </message>
    <message>
        <source>Version check failed: %1</source>
        <translation>Échec de la vérification de version : %1</translation>
    </message>
    <message>
        <source>New version available: %1</source>
        <translation>Nouvelle version disponible : %1</translation>
    </message>
    <message>
        <source>No update available (newest: %1)</source>
        <translation>Aucune mise à jour disponible (la plus récente : %1)</translation>
    </message>
    <message>
        <source>%1 written: %2 bytes in %3 blocks, version %4, verified</source>
        <translation>%1 écrit : %2 octets en %3 blocs, version %4, vérifié</translation>
    </message>
    <message>
        <source>%1 written: %2 bytes in %3 blocks, version %4</source>
        <translation>%1 écrit : %2 octets en %3 blocs, version %4</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port : %1</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Numéro de série : %1</translation>
    </message>
    <message>
        <source>No bank %1 in the library</source>
        <translation>Pas de banque %1 dans la bibliothèque</translation>
    </message>
    <message>
        <source>%1 is in the trash, but where was not kept: %2</source>
        <translation>%1 est dans la corbeille, mais son emplacement n&apos;a pas été gardé : %2</translation>
    </message>
    <message>
        <source>No preset &quot;%1&quot; in the library&apos;s trash</source>
        <translation>Pas de preset &quot;%1&quot; dans la corbeille de la bibliothèque</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several presets in the trash; give its bank</source>
        <translation>&quot;%1&quot; désigne plusieurs presets dans la corbeille ; précisez la banque</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was restored</source>
        <translation>Un preset %1 existe déjà ; rien n&apos;a été restauré</translation>
    </message>
    <message>
        <source>%1 is no longer in the trash</source>
        <translation>%1 n&apos;est plus dans la corbeille</translation>
    </message>
    <message>
        <source>Could not restore %1: %2</source>
        <translation>Impossible de restaurer %1 : %2</translation>
    </message>
    <message>
        <source>No preset &quot;%1&quot; in the library</source>
        <translation>Pas de preset &quot;%1&quot; dans la bibliothèque</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several presets; say which: %2</source>
        <translation>&quot;%1&quot; désigne plusieurs presets ; précisez lequel : %2</translation>
    </message>
    <message>
        <source>The library&apos;s tags could not be kept: %1</source>
        <translation>Impossible de garder les étiquettes de la bibliothèque : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a name: it must be a name alone, without / or \</source>
        <translation>&quot;%1&quot; ne peut pas être un nom : un nom seul, sans / ni \</translation>
    </message>
    <message>
        <source>No preset %1 in the library</source>
        <translation>Pas de preset %1 dans la bibliothèque</translation>
    </message>
    <message>
        <source>A tag cannot be empty</source>
        <translation>Une étiquette ne peut pas être vide</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was renamed</source>
        <translation>Un preset %1 existe déjà ; rien n&apos;a été renommé</translation>
    </message>
    <message>
        <source>Could not rename %1: %2</source>
        <translation>Impossible de renommer %1 : %2</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was copied</source>
        <translation>Un preset %1 existe déjà ; rien n&apos;a été copié</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <translation>Impossible de copier %1 : %2</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was moved</source>
        <translation>Un preset %1 existe déjà ; rien n&apos;a été déplacé</translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation>Impossible de déplacer %1 : %2</translation>
    </message>
    <message>
        <source>A bank %1 exists already</source>
        <translation>Une banque %1 existe déjà</translation>
    </message>
    <message>
        <source>Could not make the bank %1: %2</source>
        <translation>Impossible de créer la banque %1 : %2</translation>
    </message>
    <message>
        <source>There is no trash to move %1 to here; nothing was deleted</source>
        <translation>Il n&apos;y a pas de corbeille où mettre %1 ici ; rien n&apos;a été supprimé</translation>
    </message>
    <message>
        <source>%1.txt exists in %2 already; nothing was exported</source>
        <translation>%1.txt existe déjà dans %2 ; rien n&apos;a été exporté</translation>
    </message>
    <message>
        <source>No presets in the bank &quot;%1&quot;</source>
        <translation>Aucun preset dans la banque &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A setlist needs a name</source>
        <translation>Une setlist a besoin d&apos;un nom</translation>
    </message>
    <message>
        <source>A setlist&apos;s name may not hold /, \ or :</source>
        <translation>Le nom d&apos;une setlist ne peut contenir ni /, ni \, ni :</translation>
    </message>
    <message>
        <source>No setlist %1</source>
        <translation>Pas de setlist %1</translation>
    </message>
    <message>
        <source>The setlist %1 could not be read</source>
        <translation>Impossible de lire la setlist %1</translation>
    </message>
    <message>
        <source>The setlist %1 could not be kept: %2</source>
        <translation>Impossible de garder la setlist %1 : %2</translation>
    </message>
    <message>
        <source>A setlist %1 exists already</source>
        <translation>Une setlist %1 existe déjà</translation>
    </message>
    <message>
        <source>The setlist %1 has %2 presets</source>
        <translation>La setlist %1 a %2 presets</translation>
    </message>
    <message>
        <source>The bridges cannot be listed</source>
        <translation>Impossible de lister les ponts</translation>
    </message>
    <message>
        <source>another operation is talking to the pedal</source>
        <translation>une autre opération dialogue avec la pédale</translation>
    </message>
    <message>
        <source>%1; see %2</source>
        <translation>%1 ; voir %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <translation>%1 n&apos;accepte pas %2</translation>
    </message>
    <message>
        <source>--emulator and --port exclude each other</source>
        <translation>--emulator et --port s&apos;excluent</translation>
    </message>
    <message>
        <source>no command</source>
        <translation>aucune commande</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>commande inconnue %1</translation>
    </message>
    <message>
        <source>unknown command %1 (did you mean %2?)</source>
        <translation>commande inconnue %1 (vouliez-vous dire %2 ?)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 change</source>
        <translation>
            <numerusform>%1 modification</numerusform>
            <numerusform>%1 modifications</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 changes</source>
        <translation>
            <numerusform>%1 modification</numerusform>
            <numerusform>%1 modifications</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 preset</source>
        <translation>
            <numerusform>%1 preset</numerusform>
            <numerusform>%1 presets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 presets</source>
        <translation>
            <numerusform>%1 preset</numerusform>
            <numerusform>%1 presets</numerusform>
        </translation>
    </message>
    <message>
        <source>Firmware Version: %1</source>
        <translation>Version du firmware : %1</translation>
    </message>
    <message>
        <source>The plot is drawn in the desktop editor only.</source>
        <translation>Le graphique n&apos;est tracé que dans l&apos;éditeur de bureau.</translation>
    </message>
    <message>
        <source>To take the archive&apos;s files where they differ: %1</source>
        <translation>Pour prendre les fichiers de l&apos;archive là où ils diffèrent : %1</translation>
    </message>
    <message>
        <source>the editor&apos;s whole data folder as one zip file</source>
        <translation>tout le dossier de données de l&apos;éditeur en un fichier zip</translation>
    </message>
    <message>
        <source>export FILE writes every file of the data folder (library, setlists, history,
backups, logs, settings) into one zip file; import FILE adds an export&apos;s files
to the data folder. Files that differ from the archive&apos;s are kept unless you
answer yes or add --replace.</source>
        <translation>export FILE écrit chaque fichier du dossier de données (bibliothèque, setlists,
historique, sauvegardes, journaux, réglages) dans un fichier zip ; import FILE
ajoute les fichiers d&apos;un export au dossier de données. Les fichiers qui diffèrent
de ceux de l&apos;archive sont gardés, sauf si vous répondez oui ou ajoutez --replace.</translation>
    </message>
    <message>
        <source>write the data folder into a zip file</source>
        <translation>écrire le dossier de données dans un fichier zip</translation>
    </message>
    <message>
        <source>add a zip file&apos;s files to the data folder</source>
        <translation>ajouter les fichiers d&apos;un fichier zip au dossier de données</translation>
    </message>
    <message>
        <source>the zip file</source>
        <translation>le fichier zip</translation>
    </message>
    <message>
        <source>take the archive&apos;s files where they differ</source>
        <translation>prendre les fichiers de l&apos;archive là où ils diffèrent</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 exporté vers %2</translation>
    </message>
    <message>
        <source>E&amp;xport All Data…</source>
        <translation>E&amp;xporter toutes les données…</translation>
    </message>
    <message>
        <source>Import All &amp;Data…</source>
        <translation>Importer toutes les &amp;données…</translation>
    </message>
    <message>
        <source>%1 unpacks to more than %2 MB; nothing was imported</source>
        <translation>%1 se décompresse en plus de %2 Mo ; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>%1 is not an export of the editor&apos;s data (no %2 folder in it)</source>
        <translation>%1 n&apos;est pas un export des données de l&apos;éditeur (aucun dossier %2 dedans)</translation>
    </message>
    <message>
        <source>Export All Data</source>
        <translation>Exporter toutes les données</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Fichiers zip (*.zip)</translation>
    </message>
    <message>
        <source>Import All Data</source>
        <translation>Importer toutes les données</translation>
    </message>
    <message>
        <source>Imported settings take effect when the editor starts again.</source>
        <translation>Les réglages importés s&apos;appliquent au prochain démarrage de l&apos;éditeur.</translation>
    </message>
</context>
</TS>
