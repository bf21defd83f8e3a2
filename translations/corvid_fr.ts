<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Coupure de la note dominante</translation>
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
</context>
<context>
    <name>corvid::Text::Text</name>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Change Preset</source>
        <translation>Changer de preset</translation>
    </message>
</context>
</TS>
