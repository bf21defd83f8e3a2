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
        <translation>Co&amp;mparer</translation>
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
        <translation>Lire la &amp;pédale</translation>
    </message>
    <message>
        <source>Reads the pedal&apos;s values, assignments and tuning</source>
        <translation>Lit les valeurs, les affectations et l&apos;accordage de la pédale</translation>
    </message>
    <message>
        <source>St&amp;ore in pedal</source>
        <translation>Enregistrer dans &amp;la pédale</translation>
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
        <translation>Régler l&apos;acc&amp;ordage</translation>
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
        <translation>&amp;Charger un preset</translation>
    </message>
    <message>
        <source>&amp;Save Preset</source>
        <translation>&amp;Enregistrer le preset</translation>
    </message>
    <message>
        <source>&amp;Recent Presets</source>
        <translation>Presets &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Back Up Pedal…</source>
        <translation>&amp;Sauvegarder la pédale…</translation>
    </message>
    <message>
        <source>R&amp;estore Pedal…</source>
        <translation>Restaurer &amp;la pédale…</translation>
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
</context>
</TS>
