<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Text</name>
    <message>
        <source>Imported %1 into %2: new %3, replaced %4, kept as they were %5, the same already %6</source>
        <translation>%1 importado en %2: nuevos %3, reemplazados %4, conservados como estaban %5, ya iguales %6</translation>
    </message>
    <message>
        <source>Not imported (they would land outside the data folder):</source>
        <translation>No importados (quedarían fuera de la carpeta de datos):</translation>
    </message>
    <message>
        <source>These files differ from the archive&apos;s:
%1Replace them with the archive&apos;s?</source>
        <translation>Estos archivos difieren de los del archivo zip:
%1¿Reemplazarlos por los del archivo zip?</translation>
    </message>
</context>
<context>
    <name>corvid::Text</name>
    <message>
        <source>parameter</source>
        <translation>parámetro</translation>
    </message>
    <message>
        <source>%1 takes %2: %3</source>
        <translation>%1 admite %2: %3</translation>
    </message>
    <message>
        <source>a level from 0 to 1023</source>
        <translation>un nivel de 0 a 1023</translation>
    </message>
    <message>
        <source>a step from 0 to %1</source>
        <translation>un paso de 0 a %1</translation>
    </message>
    <message>
        <source>a pitch from -12 to +12</source>
        <translation>un tono de -12 a +12</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>encendido o apagado</translation>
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
        <translation>Mezcla sub</translation>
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
        <translation>Onda</translation>
    </message>
    <message>
        <source>Low Pass</source>
        <translation>Pasa bajos</translation>
    </message>
    <message>
        <source>High Pass</source>
        <translation>Pasa altos</translation>
    </message>
    <message>
        <source>1st Harmonic</source>
        <translation>1.er armónico</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Nivel de entrada</translation>
    </message>
    <message>
        <source>1st Harmonic Pitch</source>
        <translation>Tono del 1.er armónico</translation>
    </message>
    <message>
        <source>Wave Clip</source>
        <translation>Recorte de onda</translation>
    </message>
    <message>
        <source>Dominant Note Cut</source>
        <translation>Corte de nota dominante</translation>
    </message>
    <message>
        <source>High Notes Cut</source>
        <translation>Corte de notas agudas</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>No enviado: %1</translation>
    </message>
    <message>
        <source>Platform: the system&apos;s own look</source>
        <translation>Plataforma: el aspecto del sistema</translation>
    </message>
    <message>
        <source>Night: dark grey with teal</source>
        <translation>Noche: gris oscuro con verde azulado</translation>
    </message>
    <message>
        <source>High contrast: black, white and yellow</source>
        <translation>Alto contraste: negro, blanco y amarillo</translation>
    </message>
    <message>
        <source>Workbench: warm paper and copper</source>
        <translation>Banco de trabajo: papel cálido y cobre</translation>
    </message>
    <message>
        <source>Stage: deep blue with sharp edges</source>
        <translation>Escenario: azul profundo con bordes nítidos</translation>
    </message>
    <message>
        <source>Amplifier: black tolex and brass</source>
        <translation>Amplificador: tolex negro y latón</translation>
    </message>
    <message>
        <source>Enclosure: olive steel and orange LEDs</source>
        <translation>Carcasa: acero oliva y LED naranjas</translation>
    </message>
    <message>
        <source>Terminal: amber on black</source>
        <translation>Terminal: ámbar sobre negro</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>Error al cargar el archivo: %1</translation>
    </message>
    <message>
        <source>line</source>
        <translation>línea</translation>
    </message>
    <message>
        <source>La&amp;yout</source>
        <translation>D&amp;isposición</translation>
    </message>
    <message>
        <source>&amp;Studio</source>
        <translation>&amp;Studio</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásica</translation>
    </message>
    <message>
        <source>L&amp;anguage</source>
        <translation>Idi&amp;oma</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Soun&amp;d</source>
        <translation>So&amp;nido</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>Com&amp;parar</translation>
    </message>
    <message>
        <source>Histor&amp;y</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>Tuning Fi&amp;lters</source>
        <translation>&amp;Filtros de afinación</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Consola</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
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
        <translation>No se encontró ningún dispositivo</translation>
    </message>
    <message>
        <source>Co&amp;nnect</source>
        <translation>Con&amp;ectar</translation>
    </message>
    <message>
        <source>Opens or closes the pedal&apos;s port</source>
        <translation>Abre o cierra el puerto del pedal</translation>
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
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>Uploads the chosen algorithm to the pedal</source>
        <translation>Carga en el pedal el algoritmo elegido</translation>
    </message>
    <message>
        <source>&amp;Read from pedal</source>
        <translation>&amp;Leer del pedal</translation>
    </message>
    <message>
        <source>Reads the pedal&apos;s values, assignments and tuning</source>
        <translation>Lee los valores, asignaciones y afinación del pedal</translation>
    </message>
    <message>
        <source>St&amp;ore in pedal</source>
        <translation>G&amp;uardar en pedal</translation>
    </message>
    <message>
        <source>Stores the values in the pedal, kept through a power cycle</source>
        <translation>Guarda los valores en el pedal, se conservan al apagarlo</translation>
    </message>
    <message>
        <source>&amp;Assign…</source>
        <translation>A&amp;signar…</translation>
    </message>
    <message>
        <source>Puts the chosen parameters on the controls</source>
        <translation>Asigna los parámetros elegidos a los controles</translation>
    </message>
    <message>
        <source>Set foots&amp;witch mode</source>
        <translation>&amp;Modo pulsador</translation>
    </message>
    <message>
        <source>Sends the short and long press choices</source>
        <translation>Envía lo elegido para la pulsación corta y larga</translation>
    </message>
    <message>
        <source>Set tunin&amp;g</source>
        <translation>&amp;Afinación</translation>
    </message>
    <message>
        <source>Sends the chosen tuning</source>
        <translation>Envía la afinación elegida</translation>
    </message>
    <message>
        <source>Pedal:</source>
        <translation>Pedal:</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Upgrade mode</source>
        <translation>Modo actualización</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Leyendo…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Serial %1</source>
        <translation>N.º de serie %1</translation>
    </message>
    <message>
        <source>The algorithm Upload sends</source>
        <translation>El algoritmo que envía Cargar</translation>
    </message>
    <message>
        <source>The algorithm Upload sends; the pedal reported version %1</source>
        <translation>El algoritmo que envía Cargar; el pedal indicó la versión %1</translation>
    </message>
    <message>
        <source>Disco&amp;nnect</source>
        <translation>D&amp;esconectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>No pedal found</source>
        <translation>No se encontró ningún pedal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>A&amp;rchivo</translation>
    </message>
    <message>
        <source>&amp;Load Preset</source>
        <translation>C&amp;argar preset</translation>
    </message>
    <message>
        <source>&amp;Save Preset</source>
        <translation>Guardar &amp;preset</translation>
    </message>
    <message>
        <source>&amp;Recent Presets</source>
        <translation>Presets &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Back Up Pedal…</source>
        <translation>Copia &amp;de seguridad…</translation>
    </message>
    <message>
        <source>R&amp;estore Pedal…</source>
        <translation>Res&amp;taurar pedal…</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Historial…</translation>
    </message>
    <message>
        <source>Co&amp;mpare…</source>
        <translation>Co&amp;mparar…</translation>
    </message>
    <message>
        <source>Load &amp;IR</source>
        <translation>Cargar &amp;IR</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>E&amp;ditar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Connection</source>
        <translation>Cone&amp;xión</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Desconectar</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Look</source>
        <translation>&amp;Aspecto</translation>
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
        <translation>Activar &amp;todos los parámetros</translation>
    </message>
    <message>
        <source>&amp;Upload Tuning Data</source>
        <translation>Cargar &amp;datos de afinación</translation>
    </message>
    <message>
        <source>&amp;Note Cut</source>
        <translation>Corte de &amp;notas</translation>
    </message>
    <message>
        <source>&amp;Tuning Filters</source>
        <translation>&amp;Filtros de afinación</translation>
    </message>
    <message>
        <source>Firmware &amp;Upgrade</source>
        <translation>Actuali&amp;zar firmware</translation>
    </message>
    <message>
        <source>Upgrade &amp;Mode</source>
        <translation>&amp;Modo actualización</translation>
    </message>
    <message>
        <source>&amp;Start Firmware Upgrade</source>
        <translation>&amp;Iniciar actualización</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>User &amp;Guide</source>
        <translation>&amp;Guía del usuario</translation>
    </message>
    <message>
        <source>&amp;Quick Start</source>
        <translation>&amp;Inicio rápido</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>&amp;Soporte</translation>
    </message>
    <message>
        <source>Show &amp;Update Message</source>
        <translation>Mostrar aviso de act&amp;ualización</translation>
    </message>
    <message>
        <source>Connection &amp;Doctor…</source>
        <translation>&amp;Diagnóstico de conexión…</translation>
    </message>
    <message>
        <source>Save Diagnostic &amp;Report…</source>
        <translation>Gu&amp;ardar informe de diagnóstico…</translation>
    </message>
    <message>
        <source>Error loading file %1: %2</source>
        <translation>Error al cargar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Preset Librar&amp;y…</source>
        <translation>&amp;Biblioteca de presets…</translation>
    </message>
    <message>
        <source>Export &amp;Gig Sheet…</source>
        <translation>&amp;Exportar hoja de concierto…</translation>
    </message>
    <message>
        <source>Controls and Footswitch</source>
        <translation>Controles e interruptor</translation>
    </message>
    <message>
        <source>What Controls I to IV and the remote footswitch change, and what a short and a long press of the footswitch do; Assign and Set Footswitch Mode send them</source>
        <translation>Lo que cambian los controles I a IV y el interruptor remoto, y lo que hacen la pulsación corta y larga del interruptor; Asignar y Modo del interruptor los envían</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Change Preset</source>
        <translation>Cambiar preset</translation>
    </message>
    <message>
        <source>Footswitch Short Press:</source>
        <translation>Pulsación corta del interruptor:</translation>
    </message>
    <message>
        <source>Footswitch Long Press:</source>
        <translation>Pulsación larga del interruptor:</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>Voces</translation>
    </message>
    <message>
        <source>The dry signal and the octave voices&apos; levels</source>
        <translation>La señal seca y los niveles de las voces de octava</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>The filters and the tracking range</source>
        <translation>Los filtros y el rango de seguimiento</translation>
    </message>
    <message>
        <source>Harmonic</source>
        <translation>Armónico</translation>
    </message>
    <message>
        <source>The first harmonic&apos;s level and pitch</source>
        <translation>Nivel y tono del primer armónico</translation>
    </message>
    <message>
        <source>The wave voice, its clipping and the split</source>
        <translation>La voz de onda, su recorte y el split</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>The level into the octave effect; the dry signal keeps its own</source>
        <translation>El nivel que entra al efecto de octava; la señal seca conserva el suyo</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Afinación</translation>
    </message>
    <message>
        <source>Chooses the notes the pedal cuts</source>
        <translation>Elige las notas que el pedal corta</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>The guitar&apos;s tuning and the notes the tracking leaves out</source>
        <translation>La afinación de la guitarra y las notas que el seguimiento omite</translation>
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
        <translation>editado</translation>
    </message>
    <message>
        <source>The values differ from the preset&apos;s file</source>
        <translation>Los valores difieren del archivo del preset</translation>
    </message>
    <message>
        <source>Sa&amp;ve Changes to Preset</source>
        <translation>&amp;Guardar cambios en el preset</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Writes the values to the preset&apos;s file</source>
        <translation>Escribe los valores en el archivo del preset</translation>
    </message>
    <message>
        <source>Save Preset in Library &amp;As…</source>
        <translation>Guardar preset en la biblioteca &amp;como…</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Puts the values into the library under a name</source>
        <translation>Guarda los valores en la biblioteca con un nombre</translation>
    </message>
    <message>
        <source>Rever&amp;t Preset</source>
        <translation>Revertir pre&amp;set</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Revertir</translation>
    </message>
    <message>
        <source>Loads the preset&apos;s file again (one undo step)</source>
        <translation>Vuelve a cargar el archivo del preset (un paso de deshacer)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <source>Name of the preset:</source>
        <translation>Nombre del preset:</translation>
    </message>
    <message>
        <source>The Preset folder itself</source>
        <translation>La carpeta Preset misma</translation>
    </message>
    <message>
        <source>Save %1 into the bank:</source>
        <translation>Guardar %1 en el banco:</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>Reverted to %1</source>
        <translation>Revertido a %1</translation>
    </message>
    <message>
        <source>Preset Library</source>
        <translation>Biblioteca de presets</translation>
    </message>
    <message>
        <source>Search name, bank or tag</source>
        <translation>Buscar nombre, banco o etiqueta</translation>
    </message>
    <message>
        <source>Search presets</source>
        <translation>Buscar presets</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Por nombre</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Más recientes primero</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Audition</source>
        <translation>Audición</translation>
    </message>
    <message>
        <source>The arrow keys load the next or previous preset at once</source>
        <translation>Las flechas cargan al instante el preset siguiente o anterior</translation>
    </message>
    <message>
        <source>Enter or a double click loads the preset</source>
        <translation>Intro o un doble clic carga el preset</translation>
    </message>
    <message>
        <source>The chosen preset&apos;s values</source>
        <translation>Los valores del preset elegido</translation>
    </message>
    <message>
        <source>Choose a preset to see its values here, beside the editor&apos;s.</source>
        <translation>Elige un preset para ver aquí sus valores, junto a los del editor.</translation>
    </message>
    <message>
        <source>No presets yet. File → Save Preset keeps the pedal&apos;s values here; each folder inside the Preset folder is a bank.</source>
        <translation>Aún no hay presets. Archivo → Guardar preset guarda aquí los valores del pedal; cada carpeta dentro de la carpeta Preset es un banco.</translation>
    </message>
    <message>
        <source>No preset matches.</source>
        <translation>Ningún preset coincide.</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>C&amp;argar</translation>
    </message>
    <message>
        <source>&amp;Add to Setlist</source>
        <translation>Añadir al &amp;setlist</translation>
    </message>
    <message>
        <source>&amp;New Setlist…</source>
        <translation>&amp;Nuevo setlist…</translation>
    </message>
    <message>
        <source>Take the &amp;Star Away</source>
        <translation>&amp;Quitar de favoritos</translation>
    </message>
    <message>
        <source>&amp;Star</source>
        <translation>Marcar como &amp;favorito</translation>
    </message>
    <message>
        <source>&amp;Tags…</source>
        <translation>E&amp;tiquetas…</translation>
    </message>
    <message>
        <source>Tags of %1, separated by commas:</source>
        <translation>Etiquetas de %1, separadas por comas:</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Renombrar…</translation>
    </message>
    <message>
        <source>New name of %1:</source>
        <translation>Nuevo nombre de %1:</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;uplicar</translation>
    </message>
    <message>
        <source>&amp;Move to Bank…</source>
        <translation>&amp;Mover al banco…</translation>
    </message>
    <message>
        <source>Move %1 to the bank (empty: the Preset folder itself):</source>
        <translation>Mover %1 al banco (vacío: la carpeta Preset misma):</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>¿Mover %1 a la papelera?</translation>
    </message>
    <message>
        <source>&amp;New Bank…</source>
        <translation>&amp;Nuevo banco…</translation>
    </message>
    <message>
        <source>Name of the new bank:</source>
        <translation>Nombre del nuevo banco:</translation>
    </message>
    <message>
        <source>&amp;Import Preset…</source>
        <translation>&amp;Importar preset…</translation>
    </message>
    <message>
        <source>Import &amp;Folder…</source>
        <translation>Importar &amp;carpeta…</translation>
    </message>
    <message>
        <source>&amp;Export Bank…</source>
        <translation>E&amp;xportar banco…</translation>
    </message>
    <message>
        <source>Firmware upgrade failed: %1: %2</source>
        <translation>Falló la actualización del firmware: %1: %2</translation>
    </message>
    <message>
        <source>The pedal did not answer within %1 s of its restart. If it waits in its bootloader, start the upgrade again; if not, unplug it, plug it in again and press Request.</source>
        <translation>El pedal no respondió en %1 s tras reiniciarse. Si espera en su bootloader, vuelve a iniciar la actualización; si no, desconéctalo, conéctalo de nuevo y pulsa Request.</translation>
    </message>
    <message>
        <source>The pedal restarted with firmware %1, not %2</source>
        <translation>El pedal se reinició con el firmware %1, no el %2</translation>
    </message>
    <message>
        <source>Firmware %1 is running</source>
        <translation>El firmware %1 está funcionando</translation>
    </message>
    <message>
        <source>Firmware upgrade failed: block %1 at 0x%2 reads back different from the image</source>
        <translation>Falló la actualización del firmware: el bloque %1 en 0x%2 se lee distinto de la imagen</translation>
    </message>
    <message>
        <source>This bootloader belongs to another device (ID 0x%1); nothing was erased</source>
        <translation>Este bootloader pertenece a otro dispositivo (ID 0x%1); no se borró nada</translation>
    </message>
    <message>
        <source>Nothing was read from this pedal since the editor started, so its settings cannot be kept in the history before the upgrade. Upgrade anyway?</source>
        <translation>No se ha leído nada de este pedal desde que se abrió el editor, así que sus ajustes no se pueden guardar en el historial antes de actualizar. ¿Actualizar de todos modos?</translation>
    </message>
    <message>
        <source>The flash refused the first block although it was erased: it is write-protected. The editor cannot lift the protection; the pedal&apos;s maker can.</source>
        <translation>La flash rechazó el primer bloque aunque estaba borrada: está protegida contra escritura. El editor no puede quitar la protección; el fabricante del pedal sí.</translation>
    </message>
    <message>
        <source>The upgrade did not finish. The pedal waits in its bootloader; start the upgrade again — the bootloader cannot be erased, so this always works.</source>
        <translation>La actualización no terminó. El pedal espera en su bootloader; vuelve a iniciarla: el bootloader no se puede borrar, así que siempre funciona.</translation>
    </message>
    <message>
        <source>The pedal answers only as its bootloader: an upgrade did not finish. Start the upgrade again — the bootloader cannot be erased, so this always works.</source>
        <translation>El pedal solo responde como bootloader: una actualización no terminó. Vuelve a iniciarla: el bootloader no se puede borrar, así que siempre funciona.</translation>
    </message>
    <message>
        <source>Firmware Upgrade Complete, device will now restart</source>
        <translation>Actualización del firmware completada, el equipo se reiniciará ahora</translation>
    </message>
    <message>
        <source>%1 found, click Connect</source>
        <translation>%1 encontrado, haz clic en Conectar</translation>
    </message>
    <message>
        <source>This parameter is currently assigned and cannot be controlled from here</source>
        <translation>Este parámetro está asignado y no se puede ajustar desde aquí</translation>
    </message>
    <message>
        <source>These parameters are currently assigned and cannot be controlled from here: </source>
        <translation>Estos parámetros están asignados y no se pueden ajustar desde aquí: </translation>
    </message>
    <message>
        <source>Make sure you have uploaded a tuning before setting this parameter</source>
        <translation>Sube primero una afinación antes de ajustar este parámetro</translation>
    </message>
    <message>
        <source>No tuning selected, Select a tuning before assigning this parameter</source>
        <translation>Ninguna afinación elegida: elige una afinación antes de asignar este parámetro</translation>
    </message>
    <message>
        <source>This tuning has not been implemented yet :( But feel free to get in touch to speed up!</source>
        <translation>Esta afinación aún no está disponible :( ¡Escríbenos para acelerarlo!</translation>
    </message>
    <message>
        <source>Error saving file: %1</source>
        <translation>Error al guardar el archivo: %1</translation>
    </message>
    <message>
        <source>Nothing was read from the pedal in this connection, so nothing is recorded before it is changed</source>
        <translation>En esta conexión no se ha leído nada del pedal, así que no se registra nada antes de cambiarlo</translation>
    </message>
    <message>
        <source>File saved successfully: %1</source>
        <translation>Archivo guardado: %1</translation>
    </message>
    <message>
        <source>No preset was loaded or saved.</source>
        <translation>No se ha cargado ni guardado ningún preset.</translation>
    </message>
    <message>
        <source>File loaded successfully: %1</source>
        <translation>Archivo cargado: %1</translation>
    </message>
    <message>
        <source>Load the preset %1?</source>
        <translation>¿Cargar el preset %1?</translation>
    </message>
    <message>
        <source>%1 changed since it was loaded. Replace it with the editor&apos;s values?</source>
        <translation>%1 ha cambiado desde que se cargó. ¿Reemplazarlo con los valores del editor?</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Firmware image</source>
        <translation>Imagen del firmware</translation>
    </message>
    <message>
        <source>Choose the firmware</source>
        <translation>Elige el firmware</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Blocks written</source>
        <translation>Bloques escritos</translation>
    </message>
    <message>
        <source>Bootloader path</source>
        <translation>Vía del bootloader</translation>
    </message>
    <message>
        <source>How the upgrade talks to the bootloader</source>
        <translation>Cómo habla la actualización con el bootloader</translation>
    </message>
    <message>
        <source>block %v of %m</source>
        <translation>bloque %v de %m</translation>
    </message>
    <message>
        <source>checked %v of %m</source>
        <translation>comprobados %v de %m</translation>
    </message>
    <message>
        <source>Blocks checked</source>
        <translation>Bloques comprobados</translation>
    </message>
    <message>
        <source>Gig View</source>
        <translation>Vista de directo</translation>
    </message>
    <message>
        <source>Space, Right, Down or Page Down loads the next preset; Left, Up or Page Up the previous</source>
        <translation>Espacio, Derecha, Abajo o Av Pág carga el preset siguiente; Izquierda, Arriba o Re Pág el anterior</translation>
    </message>
    <message>
        <source>Space, → or Page Down: next preset    ← or Page Up: previous    Escape: close</source>
        <translation>Espacio, → o Av Pág: preset siguiente    ← o Re Pág: anterior    Esc: cerrar</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (no está)</translation>
    </message>
    <message>
        <source>Gig View – %1</source>
        <translation>Vista de directo – %1</translation>
    </message>
    <message>
        <source>This setlist is empty.</source>
        <translation>Este setlist está vacío.</translation>
    </message>
    <message>
        <source>Next: %1  ▶</source>
        <translation>Siguiente: %1  ▶</translation>
    </message>
    <message>
        <source>Last preset of the set</source>
        <translation>Último preset del setlist</translation>
    </message>
    <message>
        <source>First preset of the set</source>
        <translation>Primer preset del setlist</translation>
    </message>
    <message>
        <source>◀  Previous: %1</source>
        <translation>◀  Anterior: %1</translation>
    </message>
    <message>
        <source>Setlist</source>
        <translation>Setlist</translation>
    </message>
    <message>
        <source>No setlists yet</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>New…</source>
        <translation>Nuevo…</translation>
    </message>
    <message>
        <source>New Setlist</source>
        <translation>Nuevo setlist</translation>
    </message>
    <message>
        <source>Make an empty setlist</source>
        <translation>Crear un setlist vacío</translation>
    </message>
    <message>
        <source>The setlist on stage: Space or Page Down loads the next preset</source>
        <translation>El setlist en el escenario: Espacio o Av Pág carga el preset siguiente</translation>
    </message>
    <message>
        <source>The setlist&apos;s presets in order</source>
        <translation>Los presets del setlist en orden</translation>
    </message>
    <message>
        <source>Drag presets here from the list above, or drag to reorder; Delete takes one out</source>
        <translation>Arrastra aquí presets de la lista de arriba, o arrástralos para reordenar; Supr quita uno</translation>
    </message>
    <message>
        <source>Name of the new setlist:</source>
        <translation>Nombre del nuevo setlist:</translation>
    </message>
    <message>
        <source>&amp;Take Out of the Setlist</source>
        <translation>&amp;Quitar del setlist</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Values side by side</source>
        <translation>Valores lado a lado</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Ningún archivo elegido</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Elegir archivo…</translation>
    </message>
    <message>
        <source>Load Pedal into Editor</source>
        <translation>Cargar el pedal en el editor</translation>
    </message>
    <message>
        <source>Load File into Editor</source>
        <translation>Cargar el archivo en el editor</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Nothing to compare with yet: Request reads the pedal, Choose File… adds a preset or backup.</source>
        <translation>Aún no hay nada que comparar: Request lee el pedal, Elegir archivo… añade un preset o una copia.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Kept states of the pedal</source>
        <translation>Estados guardados del pedal</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Hora (UTC)</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes de</translation>
    </message>
    <message>
        <source>Changed since the one before</source>
        <translation>Cambiado desde el anterior</translation>
    </message>
    <message>
        <source>(the first kept)</source>
        <translation>(el primero guardado)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Guardados en %1</translation>
    </message>
    <message>
        <source>Nothing kept yet: the pedal&apos;s state is kept here before each change that overwrites it</source>
        <translation>Aún no hay nada guardado: el estado del pedal se guarda aquí antes de cada cambio que lo sobrescribe</translation>
    </message>
    <message>
        <source>No Tuning Selected</source>
        <translation>Sin afinación</translation>
    </message>
    <message>
        <source>Standard EADGBE</source>
        <translation>Estándar EADGBE</translation>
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
        <translation>aviso</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>fallo</translation>
    </message>
    <message>
        <source>Connection Doctor</source>
        <translation>Diagnóstico de conexión</translation>
    </message>
    <message>
        <source>Checks of the connection</source>
        <translation>Comprobaciones de la conexión</translation>
    </message>
    <message>
        <source>&amp;Run Again</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copies the findings, for a message to support</source>
        <translation>Copia los resultados, para un mensaje al soporte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>Cause and fix</source>
        <translation>Causa y solución</translation>
    </message>
    <message>
        <source>Fix: %1</source>
        <translation>Solución: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 checks failed: the fix is beside each.</source>
        <translation>
            <numerusform>%n de %1 comprobaciones falló: la solución está al lado.</numerusform>
            <numerusform>%n de %1 comprobaciones fallaron: la solución está al lado de cada una.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every check passed or warned (%n warnings).</source>
        <translation>
            <numerusform>Todas las comprobaciones pasaron o avisaron (%n aviso).</numerusform>
            <numerusform>Todas las comprobaciones pasaron o avisaron (%n avisos).</numerusform>
        </translation>
    </message>
    <message>
        <source>Every check passed.</source>
        <translation>Todas las comprobaciones pasaron.</translation>
    </message>
    <message>
        <source>Note Cut</source>
        <translation>Corte de notas</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Reading the notes back from the pedal is not available</source>
        <translation>No se pueden volver a leer las notas del pedal</translation>
    </message>
    <message>
        <source>Tuning Filters</source>
        <translation>Filtros de afinación</translation>
    </message>
    <message>
        <source>Gain of the note filters against frequency</source>
        <translation>Ganancia de los filtros de nota según la frecuencia</translation>
    </message>
    <message>
        <source>&amp;Filters:</source>
        <translation>&amp;Filtros:</translation>
    </message>
    <message>
        <source>&amp;Tuning:</source>
        <translation>&amp;Afinación:</translation>
    </message>
    <message>
        <source>%1 string</source>
        <translation>cuerda %1</translation>
    </message>
    <message>
        <source>No tuning selected: no strings to mark</source>
        <translation>Ninguna afinación elegida: no hay cuerdas que marcar</translation>
    </message>
    <message>
        <source>Deepest cut at each open string:</source>
        <translation>Corte más profundo en cada cuerda al aire:</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frecuencia (Hz)</translation>
    </message>
    <message>
        <source>Gain (dB)</source>
        <translation>Ganancia (dB)</translation>
    </message>
    <message>
        <source>Set on the pedal itself; shown here as last read.</source>
        <translation>Se ajusta en el propio pedal; aquí se muestra como se leyó por última vez.</translation>
    </message>
    <message>
        <source>Presets and backups (*.txt *.json)</source>
        <translation>Presets y copias (*.txt *.json)</translation>
    </message>
    <message>
        <source>Setlist: %1</source>
        <translation>Setlist: %1</translation>
    </message>
    <message>
        <source>Bank: %1</source>
        <translation>Banco: %1</translation>
    </message>
    <message>
        <source>No setlists and no presets yet: a gig sheet needs one of them.</source>
        <translation>Aún no hay setlists ni presets: una hoja de concierto necesita uno de ellos.</translation>
    </message>
    <message>
        <source>Print the gig sheet of:</source>
        <translation>Imprimir la hoja de concierto de:</translation>
    </message>
    <message>
        <source>Export Gig Sheet</source>
        <translation>Exportar hoja de concierto</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 pedals are connected. Which one shall the editor open?</source>
        <translation>Hay %1 pedales conectados. ¿Cuál debe abrir el editor?</translation>
    </message>
    <message>
        <source>%1 pedals found: Connection → Connect opens the last one found</source>
        <translation>%1 pedales encontrados: Conexión → Conectar abre el último encontrado</translation>
    </message>
    <message>
        <source>Upgrade path: %1</source>
        <translation>Vía de actualización: %1</translation>
    </message>
    <message>
        <source>Raw value: 0x%1</source>
        <translation>Valor en bruto: 0x%1</translation>
    </message>
    <message>
        <source>None loaded</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <translation>No se encontró el recurso %1</translation>
    </message>
    <message>
        <source>Error loading resource: %1</source>
        <translation>Error al cargar el recurso: %1</translation>
    </message>
    <message>
        <source>Upload the selected algorithm?</source>
        <translation>¿Subir el algoritmo elegido?</translation>
    </message>
    <message>
        <source>Not a valid hexadecimal message: %1</source>
        <translation>No es un mensaje hexadecimal válido: %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Not a valid WAV file: %1</source>
        <translation>No es un archivo WAV válido: %1</translation>
    </message>
    <message>
        <source>Too few samples: the file has %1, %2 takes %3</source>
        <translation>Muy pocas muestras: el archivo tiene %1, %2 necesita %3</translation>
    </message>
    <message>
        <source>Selected file data:<byte value="xd"/>
Name: %1<byte value="xd"/>
Size: %2<byte value="xd"/>
Sample rate: %3<byte value="xd"/>
Bits per sample: %4</source>
        <translation>Datos del archivo elegido:<byte value="xd"/>
Nombre: %1<byte value="xd"/>
Tamaño: %2<byte value="xd"/>
Frecuencia de muestreo: %3<byte value="xd"/>
Bits por muestra: %4</translation>
    </message>
    <message>
        <source>Connection to bootloader failed</source>
        <translation>Falló la conexión con el bootloader</translation>
    </message>
    <message>
        <source>Connection to bootloader succeeded, ready for firmware upgrade</source>
        <translation>Conexión con el bootloader correcta, listo para actualizar el firmware</translation>
    </message>
    <message>
        <source>Error loading parameter addresses: %1</source>
        <translation>Error al cargar las direcciones de los parámetros: %1</translation>
    </message>
    <message>
        <source>Save Parameters to pedal?</source>
        <translation>¿Guardar los parámetros en el pedal?</translation>
    </message>
    <message>
        <source>Upload Assignments?</source>
        <translation>¿Subir las asignaciones?</translation>
    </message>
    <message>
        <source>The backup was made with algorithm version %1; the pedal has %2. Restore anyway?</source>
        <translation>La copia se hizo con la versión %1 del algoritmo; el pedal tiene la %2. ¿Restaurar de todos modos?</translation>
    </message>
    <message>
        <source>The pedal differs from the backup after the restore:</source>
        <translation>Tras restaurar, el pedal difiere de la copia:</translation>
    </message>
    <message>
        <source>The pedal&apos;s history could not be written: %1</source>
        <translation>No se pudo escribir el historial del pedal: %1</translation>
    </message>
    <message>
        <source>Upload Tuning Data?</source>
        <translation>¿Subir los datos de afinación?</translation>
    </message>
    <message>
        <source>Set new tuning?</source>
        <translation>¿Ajustar la nueva afinación?</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>No hay actualizaciones</translation>
    </message>
    <message>
        <source>Open the firmware upgrade now?</source>
        <translation>¿Abrir ahora la actualización del firmware?</translation>
    </message>
    <message>
        <source>No recent presets</source>
        <translation>No hay presets recientes</translation>
    </message>
    <message>
        <source>Back up the pedal&apos;s settings first?</source>
        <translation>¿Hacer antes una copia de los ajustes del pedal?</translation>
    </message>
    <message>
        <source>Pedal restored from: %1</source>
        <translation>Pedal restaurado desde: %1</translation>
    </message>
    <message>
        <source>Save Diagnostic Report</source>
        <translation>Guardar informe de diagnóstico</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Editor Version: </source>
        <translation>Versión del editor: </translation>
    </message>
    <message>
        <source>Device Serial: </source>
        <translation>Número de serie: </translation>
    </message>
    <message>
        <source>New version available:</source>
        <translation>Nueva versión disponible:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>this text; COMMAND --help tells about one command</source>
        <translation>este texto; COMMAND --help explica un comando</translation>
    </message>
    <message>
        <source>the editor&apos;s version</source>
        <translation>la versión del editor</translation>
    </message>
    <message>
        <source>list the serial port PATH as one more pedal (repeatable)</source>
        <translation>listar el puerto serie PATH como un pedal más (repetible)</translation>
    </message>
    <message>
        <source>use the built-in emulated pedal (in its bootloader); it starts afresh every run</source>
        <translation>usar el pedal emulado integrado (en su bootloader); empieza de cero cada vez</translation>
    </message>
    <message>
        <source>print the result as JSON</source>
        <translation>mostrar el resultado como JSON</translation>
    </message>
    <message>
        <source>print the debug console&apos;s lines on stderr</source>
        <translation>mostrar en stderr las líneas de la consola de depuración</translation>
    </message>
    <message>
        <source>no progress bars</source>
        <translation>sin barras de progreso</translation>
    </message>
    <message>
        <source>speak en, it, de, fr, es or ja (default: LANG); --json is the same in all</source>
        <translation>hablar en, it, de, fr, es o ja (por defecto: LANG); --json es igual en todos</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the pedal, a file or the site failed, 2 usage.</source>
        <translation>Código de salida: 0 hecho, 1 falló el pedal, un archivo o el sitio, 2 uso.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>este texto</translation>
    </message>
    <message>
        <source>put a parameter on a control</source>
        <translation>poner un parámetro en un control</translation>
    </message>
    <message>
        <source>Puts a parameter on a control and uploads the assignments. CONTROL is 1-4 (or I-IV)
or remote; PARAM a parameter that control offers, bypass or preset for the remote
footswitch, or none.</source>
        <translation>Pone un parámetro en un control y sube las asignaciones. CONTROL es 1-4 (o I-IV) o remote; PARAM un parámetro que ofrece ese control, bypass o preset para el pedal remoto, o none.</translation>
    </message>
    <message>
        <source>1-4, I-IV or remote</source>
        <translation>1-4, I-IV o remote</translation>
    </message>
    <message>
        <source>a parameter the control offers, or none (alone: what it offers)</source>
        <translation>un parámetro que ofrece el control, o none (solo: lo que ofrece)</translation>
    </message>
    <message>
        <source>everything the pedal holds, to a JSON file</source>
        <translation>todo lo que guarda el pedal, a un archivo JSON</translation>
    </message>
    <message>
        <source>Reads everything the editor can read from the pedal (versions, effect number,
footswitch mode, assignments, tuning, the fifteen values) into a JSON backup, written
atomically; the default name holds the pedal&apos;s serial number and the date.</source>
        <translation>Lee todo lo que el editor puede leer del pedal (versiones, número de efecto, modo del pedal, asignaciones, afinación, los quince valores) en una copia JSON, escrita de forma atómica; el nombre por defecto lleva el número de serie del pedal y la fecha.</translation>
    </message>
    <message>
        <source>default: a new file in the Backups folder; a folder; - for output</source>
        <translation>por defecto: un archivo nuevo en la carpeta Backups; una carpeta; - para la salida</translation>
    </message>
    <message>
        <source>a note filter&apos;s coefficient table (no pedal needed)</source>
        <translation>la tabla de coeficientes de un filtro de nota (sin pedal)</translation>
    </message>
    <message>
        <source>Prints the peaking filter on NOTE (A1 to G#5) as the console&apos;s calculator does:
Q (default 11) and gain in dB (default -6; positive boosts).</source>
        <translation>Muestra el filtro de pico sobre NOTE (de A1 a G#5) como lo hace la calculadora de la consola: Q (por defecto 11) y ganancia en dB (por defecto -6; positivo realza).</translation>
    </message>
    <message>
        <source>A1 to G#5</source>
        <translation>de A1 a G#5</translation>
    </message>
    <message>
        <source>the filter&apos;s Q (default 11)</source>
        <translation>la Q del filtro (por defecto 11)</translation>
    </message>
    <message>
        <source>the gain in dB (default -6)</source>
        <translation>la ganancia en dB (por defecto -6)</translation>
    </message>
    <message>
        <source>the completion script for a shell</source>
        <translation>el script de completado para un shell</translation>
    </message>
    <message>
        <source>Prints the completion script for bash, zsh or fish, as the package installs it:
source &lt;(corvid-cli completion bash).</source>
        <translation>Muestra el script de completado para bash, zsh o fish, tal como lo instala el paquete: source &lt;(corvid-cli completion bash).</translation>
    </message>
    <message>
        <source>bash, zsh or fish</source>
        <translation>bash, zsh o fish</translation>
    </message>
    <message>
        <source>the parameters that differ between two states</source>
        <translation>los parámetros que difieren entre dos estados</translation>
    </message>
    <message>
        <source>Compares the fifteen values of A and B, each pedal (read now) or a file: a preset, a
backup or a history entry. Prints each parameter that differs, raw and in the control&apos;s
terms. Exit status, as diff&apos;s: 0 the same, 1 they differ, 2 trouble (a side that cannot
be read, or a usage error).</source>
        <translation>Compara los quince valores de A y B, cada uno pedal (leído ahora) o un archivo: un preset, una copia o una entrada del historial. Muestra cada parámetro que difiere, en bruto y en los términos del control. Código de salida, como el de diff: 0 iguales, 1 difieren, 2 problema (un lado que no se puede leer, o un error de uso).</translation>
    </message>
    <message>
        <source>pedal, or a preset, backup or history file</source>
        <translation>pedal, o un archivo de preset, copia o historial</translation>
    </message>
    <message>
        <source>why the pedal cannot be reached, and the fix</source>
        <translation>por qué no se llega al pedal, y la solución</translation>
    </message>
    <message>
        <source>Checks the connection step by step and says for each check pass, warn or fail,
its cause and its fix: the USB bridges, the port and who may open it, the udev
rule, programs holding the port (ModemManager, brltty, a terminal), the bridge&apos;s
latency timer, and a Request over the line; on Windows the FTDI driver and its
version, the pedal&apos;s COM port and its latency timer. Exit 1 when a check fails.</source>
        <translation>Comprueba la conexión paso a paso y dice de cada comprobación pass, warn o fail, su causa y su solución: los puentes USB, el puerto y quién puede abrirlo, la regla udev, los programas que retienen el puerto (ModemManager, brltty, un terminal), el latency timer del puente y una Request por la línea; en Windows el controlador FTDI y su versión, el puerto COM del pedal y su latency timer. Sale con 1 cuando falla una comprobación.</translation>
    </message>
    <message>
        <source>read or erase a range of the pedal&apos;s EEPROM</source>
        <translation>leer o borrar un rango de la EEPROM del pedal</translation>
    </message>
    <message>
        <source>read: reads addresses N to M (default 0 to 16383) and prints the console&apos;s labelled
lines, or writes the bytes to FILE. erase: erases N to M; since it cannot be undone
it asks first on a terminal, and elsewhere needs --yes (exit 2 without). N and M are
whole numbers from 0 to 65535, N not after M.</source>
        <translation>read: lee las direcciones N a M (por defecto 0 a 16383) y muestra las líneas etiquetadas de la consola, o escribe los bytes en FILE. erase: borra de N a M; como no se puede deshacer, en un terminal pregunta primero y en otro caso necesita --yes (sale con 2 sin él). N y M son enteros de 0 a 65535, N no después de M.</translation>
    </message>
    <message>
        <source>print or save addresses N to M</source>
        <translation>mostrar o guardar las direcciones N a M</translation>
    </message>
    <message>
        <source>erase addresses N to M</source>
        <translation>borrar las direcciones N a M</translation>
    </message>
    <message>
        <source>the first address (default 0)</source>
        <translation>la primera dirección (por defecto 0)</translation>
    </message>
    <message>
        <source>the last address (default 16383)</source>
        <translation>la última dirección (por defecto 16383)</translation>
    </message>
    <message>
        <source>write the bytes to FILE (- for standard output)</source>
        <translation>escribir los bytes en FILE (- para la salida estándar)</translation>
    </message>
    <message>
        <source>do not ask</source>
        <translation>no preguntar</translation>
    </message>
    <message>
        <source>upgrade the firmware through the bootloader</source>
        <translation>actualizar el firmware mediante el bootloader</translation>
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
        <translation>Actualiza el firmware del pedal: conecta en modo actualización (el pedal debe estar en su bootloader), borra la flash, escribe IMAGE (por defecto: la Firmware_5 integrada) en bloques de 256 bytes, el registro de versión (la versión es el último dígito del nombre de la imagen, o --firmware-version) y la arranca. IMAGE es en bruto (.bin) o Intel HEX (.hex); una que no sea un programa para el chip del pedal, o un bootloader de otro chip, se rechaza antes de borrar nada. Cada paso debe confirmarse; el primero que no lo haga termina la ejecución (sale con 1). Cuando el puerto acepta 8E1 y el bootloader responde a Get, los bytes de cada paso van en una sola escritura (la vía rápida) y cada bloque se vuelve a leer antes del arranque (--no-verify lo omite); si no, 8N1 con una pausa tras cada byte, como pide --paced, y se relee solo con --verify. En un terminal pregunta primero; en otro caso necesita --yes (sale con 2 sin él).</translation>
    </message>
    <message>
        <source>a firmware image (default: the built-in one)</source>
        <translation>una imagen de firmware (por defecto: la integrada)</translation>
    </message>
    <message>
        <source>read every block back and compare</source>
        <translation>volver a leer cada bloque y comparar</translation>
    </message>
    <message>
        <source>do not read the blocks back</source>
        <translation>no volver a leer los bloques</translation>
    </message>
    <message>
        <source>the version when IMAGE&apos;s name does not end in it</source>
        <translation>la versión, cuando el nombre de IMAGE no termina en ella</translation>
    </message>
    <message>
        <source>8N1 with a pause after every byte, never 8E1</source>
        <translation>8N1 con una pausa tras cada byte, nunca 8E1</translation>
    </message>
    <message>
        <source>what a short and a long press do</source>
        <translation>qué hacen una pulsación corta y una larga</translation>
    </message>
    <message>
        <source>Sets what a short and a long press do: each bypass or preset. Alone, says what they do
now.</source>
        <translation>Ajusta qué hacen una pulsación corta y una larga: cada una bypass o preset. Solo, dice lo que hacen ahora.</translation>
    </message>
    <message>
        <source>bypass or preset</source>
        <translation>bypass o preset</translation>
    </message>
    <message>
        <source>the pedal&apos;s states kept before each change</source>
        <translation>los estados del pedal guardados antes de cada cambio</translation>
    </message>
    <message>
        <source>Before Save Parameters, Assign, Set Footswitch Mode, Set Tuning, a restore or a firmware
upgrade, the editor keeps the pedal&apos;s state as last read in that connection (the newest
100, in the History folder beside the presets). list (the default) numbers them with
their time, operation and what changed since the one before; show N prints entry N&apos;s
backup; restore N puts it back into the pedal as restore does.</source>
        <translation>Antes de Save Parameters, Assign, Set Footswitch Mode, Set Tuning, una restauración o una actualización del firmware, el editor guarda el estado del pedal tal como se leyó por última vez en esa conexión (los 100 más recientes, en la carpeta History junto a los presets). list (por defecto) los numera con su hora, operación y lo que cambió desde el anterior; show N muestra la copia de la entrada N; restore N la devuelve al pedal como hace restore.</translation>
    </message>
    <message>
        <source>number the entries</source>
        <translation>numerar las entradas</translation>
    </message>
    <message>
        <source>print entry N&apos;s backup</source>
        <translation>mostrar la copia de la entrada N</translation>
    </message>
    <message>
        <source>put entry N back into the pedal</source>
        <translation>devolver la entrada N al pedal</translation>
    </message>
    <message>
        <source>the entry&apos;s number in the list</source>
        <translation>el número de la entrada en la lista</translation>
    </message>
    <message>
        <source>restore another algorithm version&apos;s state too</source>
        <translation>restaurar también el estado de otra versión del algoritmo</translation>
    </message>
    <message>
        <source>versions, footswitch mode, tuning, assignments, parameters</source>
        <translation>versiones, modo del pedal, afinación, asignaciones, parámetros</translation>
    </message>
    <message>
        <source>Reads the pedal&apos;s device information: firmware and algorithm versions, effect
number, footswitch mode, tuning, control assignments and the fifteen parameters
(name, raw value, value in its units: a level in percent, a pitch in semitones)
as the windows show them.</source>
        <translation>Lee la información del pedal: versiones de firmware y algoritmo, número de efecto, modo del pedal, afinación, asignaciones de los controles y los quince parámetros (nombre, valor en bruto, valor en sus unidades: un nivel en porcentaje, una altura en semitonos) como los muestran las ventanas.</translation>
    </message>
    <message>
        <source>the presets in the Preset folder, their tags and stars</source>
        <translation>los presets de la carpeta Preset, sus etiquetas y favoritos</translation>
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
        <translation>La biblioteca es cada archivo de preset de la carpeta Preset (junto a la carpeta History) y de sus subcarpetas, cada una un banco. list (por defecto) los muestra por nombre (--newest: primero los más recientes), una estrella ante un favorito y las etiquetas después; --bank, --tag y --favourites la acotan. find TEXT lista aquellos cuyo nombre, banco o etiqueta contiene TEXT. tag y untag añaden o quitan etiquetas, star y unstar marcan un favorito; se guardan en el library.json de la carpeta. rename PRESET NEW, move PRESET BANK (un banco que exista; &quot;&quot; para la propia carpeta Preset), copy PRESET NEW, delete PRESET (a la papelera) y restore PRESET (desde ella, donde estaba) gestionan un preset, nunca encima de otro; un cambio de nombre o un traslado lo sigue en cada setlist. PRESET es un nombre (&quot;Deep Sub&quot;), con su banco cuando el nombre solo no basta (&quot;Bass/Deep Sub&quot;). preset load acepta los mismos nombres.</translation>
    </message>
    <message>
        <source>the presets</source>
        <translation>los presets</translation>
    </message>
    <message>
        <source>the presets that hold TEXT</source>
        <translation>los presets que contienen TEXT</translation>
    </message>
    <message>
        <source>part of a name, a bank or a tag</source>
        <translation>parte de un nombre, un banco o una etiqueta</translation>
    </message>
    <message>
        <source>only this bank</source>
        <translation>solo este banco</translation>
    </message>
    <message>
        <source>only presets with this tag</source>
        <translation>solo los presets con esta etiqueta</translation>
    </message>
    <message>
        <source>only the starred ones</source>
        <translation>solo los favoritos</translation>
    </message>
    <message>
        <source>newest first</source>
        <translation>primero los más recientes</translation>
    </message>
    <message>
        <source>add tags to PRESET</source>
        <translation>añadir etiquetas a PRESET</translation>
    </message>
    <message>
        <source>take tags from PRESET</source>
        <translation>quitar etiquetas de PRESET</translation>
    </message>
    <message>
        <source>a preset&apos;s name</source>
        <translation>el nombre de un preset</translation>
    </message>
    <message>
        <source>one tag or more</source>
        <translation>una etiqueta o más</translation>
    </message>
    <message>
        <source>mark PRESET a favourite</source>
        <translation>marcar PRESET como favorito</translation>
    </message>
    <message>
        <source>take PRESET&apos;s star away</source>
        <translation>quitar PRESET de favoritos</translation>
    </message>
    <message>
        <source>give PRESET a new name (its setlists follow)</source>
        <translation>dar a PRESET un nombre nuevo (sus setlists lo siguen)</translation>
    </message>
    <message>
        <source>the new name</source>
        <translation>el nombre nuevo</translation>
    </message>
    <message>
        <source>move PRESET to a bank (its setlists follow)</source>
        <translation>mover PRESET a un banco (sus setlists lo siguen)</translation>
    </message>
    <message>
        <source>a bank of the library; &quot;&quot; for the Preset folder itself</source>
        <translation>un banco de la biblioteca; &quot;&quot; para la propia carpeta Preset</translation>
    </message>
    <message>
        <source>copy PRESET under a new name</source>
        <translation>copiar PRESET con un nombre nuevo</translation>
    </message>
    <message>
        <source>the copy&apos;s name</source>
        <translation>el nombre de la copia</translation>
    </message>
    <message>
        <source>move PRESET to the trash</source>
        <translation>mover PRESET a la papelera</translation>
    </message>
    <message>
        <source>bring PRESET back from the trash</source>
        <translation>recuperar PRESET de la papelera</translation>
    </message>
    <message>
        <source>a preset deleted here</source>
        <translation>un preset borrado aquí</translation>
    </message>
    <message>
        <source>the names a shell completes, one a line</source>
        <translation>los nombres que completa un shell, uno por línea</translation>
    </message>
    <message>
        <source>presets, banks, tags or setlists</source>
        <translation>presets, banks, tags o setlists</translation>
    </message>
    <message>
        <source>the FTDI bridges found</source>
        <translation>los puentes FTDI encontrados</translation>
    </message>
    <message>
        <source>Lists the FTDI bridges found: description, serial number and port.</source>
        <translation>Lista los puentes FTDI encontrados: descripción, número de serie y puerto.</translation>
    </message>
    <message>
        <source>the MIDI channel: omni or 1-16</source>
        <translation>el canal MIDI: omni o 1-16</translation>
    </message>
    <message>
        <source>Sets the MIDI channel the pedal listens to: omni or 1-16. Alone, says what this editor
last set (the pedal does not report it).</source>
        <translation>Ajusta el canal MIDI que escucha el pedal: omni o 1-16. Solo, dice lo que este editor ajustó por última vez (el pedal no lo informa).</translation>
    </message>
    <message>
        <source>omni or 1-16</source>
        <translation>omni o 1-16</translation>
    </message>
    <message>
        <source>the notes the pedal cuts (none, one or two)</source>
        <translation>las notas que corta el pedal (ninguna, una o dos)</translation>
    </message>
    <message>
        <source>Sets the notes the pedal cuts: none, or one or two of A2 A#2 B2 C3 C#3 D3 D#3 E3.
The lower note goes first, whatever the order given. Alone, says what this editor last
set (the pedal does not report it).</source>
        <translation>Ajusta las notas que corta el pedal: none, o una o dos de A2 A#2 B2 C3 C#3 D3 D#3 E3. La nota más grave va primero, sea cual sea el orden dado. Solo, dice lo que este editor ajustó por última vez (el pedal no lo informa).</translation>
    </message>
    <message>
        <source>none, one or two notes</source>
        <translation>none, una o dos notas</translation>
    </message>
    <message>
        <source>the pedal&apos;s values to a preset file, or back</source>
        <translation>los valores del pedal a un archivo de preset, o al revés</translation>
    </message>
    <message>
        <source>save: reads the pedal&apos;s fifteen values and writes them as a preset file (the editor&apos;s
format; an existing file is replaced only once the new one is complete).
load: checks the file, then writes each value exactly as the file holds it, one DSP
write per parameter that has an address, in slot order. A file that is not a preset
sends nothing.</source>
        <translation>save: lee los quince valores del pedal y los escribe como archivo de preset (el formato del editor; un archivo existente solo se reemplaza cuando el nuevo está completo).
load: comprueba el archivo y luego escribe cada valor tal como lo tiene el archivo, una escritura DSP por cada parámetro con dirección, en el orden de las ranuras. Un archivo que no es un preset no envía nada.</translation>
    </message>
    <message>
        <source>the pedal&apos;s values to FILE</source>
        <translation>los valores del pedal a FILE</translation>
    </message>
    <message>
        <source>a preset file, or - for standard output</source>
        <translation>un archivo de preset, o - para la salida estándar</translation>
    </message>
    <message>
        <source>FILE&apos;s values into the pedal</source>
        <translation>los valores de FILE al pedal</translation>
    </message>
    <message>
        <source>a preset file, a preset of the library by name, or - for standard input</source>
        <translation>un archivo de preset, un preset de la biblioteca por nombre, o - para la entrada estándar</translation>
    </message>
    <message>
        <source>a diagnostic report for a support mail</source>
        <translation>un informe de diagnóstico para un correo al soporte</translation>
    </message>
    <message>
        <source>Writes a diagnostic report (versions, system, serial ports, connection, the
connection doctor&apos;s findings, what the pedal answered, settings and the log) to
FILE, or prints it.</source>
        <translation>Escribe un informe de diagnóstico (versiones, sistema, puertos serie, conexión, los resultados del diagnóstico de conexión, lo que respondió el pedal, ajustes y registro) en FILE, o lo muestra.</translation>
    </message>
    <message>
        <source>default: standard output</source>
        <translation>por defecto: salida estándar</translation>
    </message>
    <message>
        <source>put a backup back into the pedal, then check it</source>
        <translation>devolver una copia al pedal y comprobarla</translation>
    </message>
    <message>
        <source>Checks the whole backup first (a bad or foreign file changes nothing), then sends its
values, the stored values, the assignments, the footswitch mode and the tuning, reads
the pedal back and reports any difference (exit 1). A backup of another algorithm
version is restored only when the user says so: asked on a terminal, --yes elsewhere.</source>
        <translation>Comprueba primero toda la copia (un archivo dañado o ajeno no cambia nada), luego envía sus valores, los valores guardados, las asignaciones, el modo del pedal y la afinación, vuelve a leer el pedal e informa de cualquier diferencia (sale con 1). Una copia de otra versión del algoritmo solo se restaura si el usuario lo dice: se pregunta en un terminal, --yes en otro caso.</translation>
    </message>
    <message>
        <source>a backup file, or - for standard input</source>
        <translation>un archivo de copia, o - para la entrada estándar</translation>
    </message>
    <message>
        <source>restore another algorithm version&apos;s backup too</source>
        <translation>restaurar también la copia de otra versión del algoritmo</translation>
    </message>
    <message>
        <source>send one raw hex message</source>
        <translation>enviar un mensaje hexadecimal en bruto</translation>
    </message>
    <message>
        <source>Sends one raw hex message (two digits a byte) as it stands.</source>
        <translation>Envía tal cual un mensaje hexadecimal en bruto (dos dígitos por byte).</translation>
    </message>
    <message>
        <source>two hex digits a byte</source>
        <translation>dos dígitos hexadecimales por byte</translation>
    </message>
    <message>
        <source>tell the pedal the guitar&apos;s tuning</source>
        <translation>decir al pedal la afinación de la guitarra</translation>
    </message>
    <message>
        <source>Tells the pedal which tuning the guitar is in: none or standard (0 or 1, or the name the
parameter window shows, &quot;Standard EADGBE&quot;). Only these two are built into the pedal
yet: drop-d, dadgad and ebabdbgbbbeb (2-4) are named but refused (exit 1), nothing sent.</source>
        <translation>Dice al pedal en qué afinación está la guitarra: none o standard (0 o 1, o el nombre que muestra la ventana de parámetros, &quot;Standard EADGBE&quot;). Por ahora solo estas dos están en el pedal: drop-d, dadgad y ebabdbgbbbeb (2-4) tienen nombre pero se rechazan (sale con 1), sin enviar nada.</translation>
    </message>
    <message>
        <source>write one parameter live</source>
        <translation>escribir un parámetro en vivo</translation>
    </message>
    <message>
        <source>Writes one parameter live. PARAM is a name (&quot;Input Level&quot;, input-level) or a slot
0-14. VALUE is raw (0x00400000) or as the windows show it: a level 0-1023 or a
share of its range (50.0%), a step 0-N, a pitch -12..+12, on or off.</source>
        <translation>Escribe un parámetro en vivo. PARAM es un nombre (&quot;Input Level&quot;, input-level) o una ranura 0-14. VALUE es en bruto (0x00400000) o como lo muestran las ventanas: un nivel 0-1023 o una parte de su rango (50.0%), un paso 0-N, una altura -12..+12, on u off.</translation>
    </message>
    <message>
        <source>a parameter&apos;s name or slot</source>
        <translation>el nombre o la ranura de un parámetro</translation>
    </message>
    <message>
        <source>raw, or as the windows show it</source>
        <translation>en bruto, o como lo muestran las ventanas</translation>
    </message>
    <message>
        <source>ordered lists of library presets for a gig, and their printed sheet</source>
        <translation>listas ordenadas de presets de la biblioteca para un concierto, y su hoja impresa</translation>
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
        <translation>Un setlist es una lista ordenada de presets de la biblioteca, guardada como NAME.json en la carpeta Setlists junto a la carpeta Preset. list (por defecto) los nombra; show NAME muestra uno en orden; create NAME crea uno vacío; add NAME PRESET pone un preset al final (--at N: en la posición N); remove NAME PRESET lo quita (PRESET puede ser su posición). sheet NAME -o FILE.pdf imprime la hoja de concierto: los valores de cada preset y lo que hacen en él los controles (--bank: NAME es un banco; --read-pedal lee primero del pedal las asignaciones de los controles). La página es Letter donde se mide en pulgadas, A4 en los demás sitios.</translation>
    </message>
    <message>
        <source>the setlists</source>
        <translation>los setlists</translation>
    </message>
    <message>
        <source>the presets of NAME in order</source>
        <translation>los presets de NAME en orden</translation>
    </message>
    <message>
        <source>make an empty setlist NAME</source>
        <translation>crear un setlist vacío NAME</translation>
    </message>
    <message>
        <source>put PRESET into NAME</source>
        <translation>poner PRESET en NAME</translation>
    </message>
    <message>
        <source>take PRESET out of NAME</source>
        <translation>quitar PRESET de NAME</translation>
    </message>
    <message>
        <source>print NAME&apos;s gig sheet to a PDF</source>
        <translation>imprimir la hoja de concierto de NAME en un PDF</translation>
    </message>
    <message>
        <source>a setlist&apos;s name</source>
        <translation>el nombre de un setlist</translation>
    </message>
    <message>
        <source>its position, from 1 (default: the end)</source>
        <translation>su posición, desde 1 (por defecto: el final)</translation>
    </message>
    <message>
        <source>the PDF to write</source>
        <translation>el PDF que escribir</translation>
    </message>
    <message>
        <source>NAME is a bank of the library</source>
        <translation>NAME es un banco de la biblioteca</translation>
    </message>
    <message>
        <source>read the controls&apos; assignments from the pedal first</source>
        <translation>leer primero del pedal las asignaciones de los controles</translation>
    </message>
    <message>
        <source>store the assignable parameters in the pedal</source>
        <translation>guardar en el pedal los parámetros asignables</translation>
    </message>
    <message>
        <source>Stores the five assignable parameters in the pedal (Save Parameters).</source>
        <translation>Guarda en el pedal los cinco parámetros asignables (Save Parameters).</translation>
    </message>
    <message>
        <source>the cut each open string gets from the note filters</source>
        <translation>el corte que cada cuerda al aire recibe de los filtros de nota</translation>
    </message>
    <message>
        <source>For each group of note filters, the deepest cut each open string of the tuning gets
(default: Standard EADGBE), computed from the bytes the pedal receives. No pedal needed.</source>
        <translation>Para cada grupo de filtros de nota, el corte más profundo que recibe cada cuerda al aire de la afinación (por defecto: Standard EADGBE), calculado a partir de los bytes que recibe el pedal. Sin pedal.</translation>
    </message>
    <message>
        <source>upload the note filters&apos; coefficient tables</source>
        <translation>subir las tablas de coeficientes de los filtros de nota</translation>
    </message>
    <message>
        <source>Uploads the 32 note filters&apos; coefficient tables (640 bytes) after the
pre-upload message, as Settings &gt; Upload Tuning Data does.</source>
        <translation>Sube las tablas de coeficientes de los 32 filtros de nota (640 bytes) tras el mensaje previo, como hace Settings &gt; Upload Tuning Data.</translation>
    </message>
    <message>
        <source>upload an algorithm (default: the first of the list)</source>
        <translation>subir un algoritmo (por defecto: el primero de la lista)</translation>
    </message>
    <message>
        <source>Uploads the named algorithm (default: the first of the list) into the
pedal&apos;s DSP and prints the pedal&apos;s answer.</source>
        <translation>Sube el algoritmo indicado (por defecto: el primero de la lista) al DSP del pedal y muestra la respuesta del pedal.</translation>
    </message>
    <message>
        <source>an algorithm of the list</source>
        <translation>un algoritmo de la lista</translation>
    </message>
    <message>
        <source>this editor&apos;s version; --check asks the maker&apos;s site</source>
        <translation>la versión de este editor; --check pregunta al sitio del fabricante</translation>
    </message>
    <message>
        <source>Prints the editor&apos;s version. --check asks the maker&apos;s web site for the newest one
(CORVID_WEB_BASE overrides the site) and says whether it is newer; a failed check is
reported on stderr and the exit status is 1.</source>
        <translation>Muestra la versión del editor. --check pregunta la más reciente al sitio del fabricante (CORVID_WEB_BASE sustituye el sitio) y dice si es más nueva; una comprobación fallida se informa en stderr y el código de salida es 1.</translation>
    </message>
    <message>
        <source>ask the maker&apos;s site for the newest</source>
        <translation>preguntar la más reciente al sitio del fabricante</translation>
    </message>
    <message>
        <source>Talks to a Corvid MK3 pedal as the editor does.</source>
        <translation>Habla con un pedal Corvid MK3 como lo hace el editor.</translation>
    </message>
    <message>
        <source>Type %1 or a percentage, then Enter; Escape restores</source>
        <translation>Escribe %1 o un porcentaje y pulsa Intro; Esc restaura</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>step %1 of %2</source>
        <translation>paso %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 semitone</source>
        <translation>
            <numerusform>%1 semitono</numerusform>
            <numerusform>%1 semitonos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 semitones</source>
        <translation>
            <numerusform>%1 semitono</numerusform>
            <numerusform>%1 semitonos</numerusform>
        </translation>
    </message>
    <message>
        <source>Control I</source>
        <translation>Control I</translation>
    </message>
    <message>
        <source>Control II</source>
        <translation>Control II</translation>
    </message>
    <message>
        <source>Control III</source>
        <translation>Control III</translation>
    </message>
    <message>
        <source>Control IV</source>
        <translation>Control IV</translation>
    </message>
    <message>
        <source>Remote Footswitch</source>
        <translation>Interruptor remoto</translation>
    </message>
    <message>
        <source>no pitch</source>
        <translation>sin altura</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>fuera de rango</translation>
    </message>
    <message>
        <source>Note Cu&amp;t…</source>
        <translation>Corte de no&amp;tas…</translation>
    </message>
    <message>
        <source>Voices, Tone, 1st Harmonic, Wave and Split are set on the pedal itself; shown here as last read.</source>
        <translation>Voces, Tono, 1.er armónico, Onda y Split se ajustan en el propio pedal; aquí se muestran como se leyeron por última vez.</translation>
    </message>
    <message>
        <source>Not a preset</source>
        <translation>No es un preset</translation>
    </message>
    <message>
        <source>The editor holds %1</source>
        <translation>El editor tiene %1</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>Sin asignar</translation>
    </message>
    <message>
        <source>Not readable: %1</source>
        <translation>No se puede leer: %1</translation>
    </message>
    <message>
        <source>%1: not read from the pedal</source>
        <translation>%1: no leído del pedal</translation>
    </message>
    <message>
        <source>%1: %2, %3 here</source>
        <translation>%1: %2, aquí %3</translation>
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
        <translation>Interruptor, pulsación corta: %1</translation>
    </message>
    <message>
        <source>Footswitch, long press: %1</source>
        <translation>Interruptor, pulsación larga: %1</translation>
    </message>
    <message>
        <source>no such preset in the library</source>
        <translation>no hay tal preset en la biblioteca</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>página %1</translation>
    </message>
    <message>
        <source>No presets.</source>
        <translation>Ningún preset.</translation>
    </message>
    <message>
        <source>The gig sheet could not be drawn</source>
        <translation>No se pudo dibujar la hoja del concierto</translation>
    </message>
    <message>
        <source>fix: %1</source>
        <translation>solución: %1</translation>
    </message>
    <message>
        <source>%1 ms: every bootloader acknowledgement waits up to that long, so the compatible upgrade and an EEPROM read take longer</source>
        <translation>%1 ms: cada confirmación del bootloader espera hasta ese tiempo, así que la actualización compatible y una lectura de la EEPROM tardan más</translation>
    </message>
    <message>
        <source>Not tried: no port of the pedal&apos;s was found</source>
        <translation>No probado: no se encontró ningún puerto del pedal</translation>
    </message>
    <message>
        <source>Plug the pedal in with a USB data cable (some cables carry only power), then run the doctor again</source>
        <translation>Conecta el pedal con un cable USB de datos (algunos cables solo llevan corriente), luego vuelve a ejecutar el doctor</translation>
    </message>
    <message>
        <source>The pedal&apos;s bridge: %1: driven by %2, not ftdi_sio</source>
        <translation>El conversor del pedal: %1: manejado por %2, no por ftdi_sio</translation>
    </message>
    <message>
        <source>%1, then plug the pedal in again</source>
        <translation>%1, luego vuelve a conectar el pedal</translation>
    </message>
    <message>
        <source>The pedal&apos;s bridge: %1</source>
        <translation>El conversor del pedal: %1</translation>
    </message>
    <message>
        <source>No USB serial bridge; the port named is checked: %1</source>
        <translation>Ningún conversor USB-serie; se comprueba el puerto indicado: %1</translation>
    </message>
    <message>
        <source>Bridges: %1; the port named is checked: %2</source>
        <translation>Conversores: %1; se comprueba el puerto indicado: %2</translation>
    </message>
    <message>
        <source>No USB serial bridge is plugged in</source>
        <translation>No hay ningún conversor USB-serie conectado</translation>
    </message>
    <message>
        <source>Bridges found, none the pedal&apos;s (%1): %2</source>
        <translation>Conversores encontrados, ninguno del pedal (%1): %2</translation>
    </message>
    <message>
        <source>No such port: %1</source>
        <translation>No existe el puerto: %1</translation>
    </message>
    <message>
        <source>Plug the pedal in, or name its port with %1</source>
        <translation>Conecta el pedal, o indica su puerto con %1</translation>
    </message>
    <message>
        <source>%1 is not a serial port</source>
        <translation>%1 no es un puerto serie</translation>
    </message>
    <message>
        <source>Name the pedal&apos;s port, e.g. %1</source>
        <translation>Indica el puerto del pedal, p. ej. %1</translation>
    </message>
    <message>
        <source>%1: you may open it</source>
        <translation>%1: puedes abrirlo</translation>
    </message>
    <message>
        <source>%1: you (%2; no groups) may not open it</source>
        <translation>%1: tú (%2; sin grupos) no puedes abrirlo</translation>
    </message>
    <message>
        <source>%1: you (%2; groups %3) may not open it</source>
        <translation>%1: tú (%2; grupos %3) no puedes abrirlo</translation>
    </message>
    <message>
        <source>%1, then log out and in again (or install the udev rule %2)</source>
        <translation>%1, luego cierra la sesión y vuelve a entrar (o instala la regla udev %2)</translation>
    </message>
    <message>
        <source>Install the udev rule %1 (it gives the logged-in user the pedal&apos;s port), or for now: %2</source>
        <translation>Instala la regla udev %1 (da el puerto del pedal al usuario con sesión iniciada), o por ahora: %2</translation>
    </message>
    <message>
        <source>The udev rule is not installed: only the port&apos;s group may open the pedal, and ModemManager may probe it</source>
        <translation>La regla udev no está instalada: solo el grupo del puerto puede abrir el pedal, y ModemManager puede sondearlo</translation>
    </message>
    <message>
        <source>%1 does not name the pedal&apos;s bridge (0403:6015)</source>
        <translation>%1 no nombra el conversor del pedal (0403:6015)</translation>
    </message>
    <message>
        <source>%1 matches the pedal&apos;s bridge</source>
        <translation>%1 corresponde al conversor del pedal</translation>
    </message>
    <message>
        <source>%1 (if no braille display is used)</source>
        <translation>%1 (si no se usa una línea braille)</translation>
    </message>
    <message>
        <source>%1 (the udev rule %2 keeps it away from the pedal)</source>
        <translation>%1 (la regla udev %2 lo mantiene lejos del pedal)</translation>
    </message>
    <message>
        <source>Close %1, or end it: %2</source>
        <translation>Cierra %1, o termínalo: %2</translation>
    </message>
    <message>
        <source>%1 is held by %2, pid %3</source>
        <translation>%1 lo retiene %2, pid %3</translation>
    </message>
    <message>
        <source>%1 is held by %2 (the modem manager, probing new serial devices), pid %3</source>
        <translation>%1 lo retiene %2 (el gestor de módems, que sondea los nuevos dispositivos serie), pid %3</translation>
    </message>
    <message>
        <source>%1 is held by %2 (the braille display daemon, claiming USB serial bridges), pid %3</source>
        <translation>%1 lo retiene %2 (el servicio de líneas braille, que se apropia de los conversores USB-serie), pid %3</translation>
    </message>
    <message>
        <source>No other program has %1 open</source>
        <translation>Ningún otro programa tiene abierto %1</translation>
    </message>
    <message>
        <source>No other program of yours has %1 open</source>
        <translation>Ningún otro programa tuyo tiene abierto %1</translation>
    </message>
    <message>
        <source>ModemManager is not running</source>
        <translation>ModemManager no se está ejecutando</translation>
    </message>
    <message>
        <source>ModemManager runs; the udev rule tells it to leave the pedal alone</source>
        <translation>ModemManager se ejecuta; la regla udev le dice que deje el pedal en paz</translation>
    </message>
    <message>
        <source>ModemManager runs and nothing tells it to leave the pedal alone: it may probe the port and hold it for seconds after the pedal is plugged in</source>
        <translation>ModemManager se ejecuta y nada le dice que deje el pedal en paz: puede sondear el puerto y retenerlo segundos tras conectar el pedal</translation>
    </message>
    <message>
        <source>%1 lets brltty claim the pedal&apos;s bridge (0403:6015)</source>
        <translation>%1 deja que brltty se apropie del conversor del pedal (0403:6015)</translation>
    </message>
    <message>
        <source>No brltty rule claims the pedal&apos;s bridge</source>
        <translation>Ninguna regla de brltty se apropia del conversor del pedal</translation>
    </message>
    <message>
        <source>%1 is not a USB bridge: it has no latency timer</source>
        <translation>%1 no es un conversor USB: no tiene temporizador de latencia</translation>
    </message>
    <message>
        <source>%1 (the udev rule sets it at plug-in)</source>
        <translation>%1 (la regla udev lo fija al conectar)</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 no se puede leer</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Not tried: the port cannot be used</source>
        <translation>No probado: el puerto no se puede usar</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Conversor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>udev rule</source>
        <translation>Regla udev</translation>
    </message>
    <message>
        <source>Other programs</source>
        <translation>Otros programas</translation>
    </message>
    <message>
        <source>Latency timer</source>
        <translation>Temporizador de latencia</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Install FTDI&apos;s VCP driver (%1), or in devmgmt.msc: the FT230X Basic UART under Other devices → Update driver → Search automatically; then plug the pedal in again</source>
        <translation>Instala el controlador VCP de FTDI (%1), o en devmgmt.msc: FT230X Basic UART en Otros dispositivos → Actualizar controlador → Buscar automáticamente; luego vuelve a conectar el pedal</translation>
    </message>
    <message>
        <source>Windows has seen the pedal&apos;s bridge (0403:6015), but the FTDI driver is not installed</source>
        <translation>Windows ha visto el conversor del pedal (0403:6015), pero el controlador FTDI no está instalado</translation>
    </message>
    <message>
        <source>The FTDI driver is not installed</source>
        <translation>El controlador FTDI no está instalado</translation>
    </message>
    <message>
        <source>The FTDI driver is installed without its serial port part (VCP): the pedal gets no COM port</source>
        <translation>El controlador FTDI está instalado sin su parte de puerto serie (VCP): el pedal no obtiene puerto COM</translation>
    </message>
    <message>
        <source>The FTDI driver is installed (its version shows once the pedal is plugged in)</source>
        <translation>El controlador FTDI está instalado (su versión aparece al conectar el pedal)</translation>
    </message>
    <message>
        <source>FTDI driver %1</source>
        <translation>Controlador FTDI %1</translation>
    </message>
    <message>
        <source>The FTDI driver runs no bridge of the pedal&apos;s; the port named is checked: %1</source>
        <translation>El controlador FTDI no maneja ningún conversor del pedal; se comprueba el puerto indicado: %1</translation>
    </message>
    <message>
        <source>The FTDI driver runs no bridge of the pedal&apos;s (0403:6015): it is not plugged in</source>
        <translation>El controlador FTDI no maneja ningún conversor del pedal (0403:6015): no está conectado</translation>
    </message>
    <message>
        <source>The pedal&apos;s bridge (serial %1) has no COM port: the driver&apos;s Load VCP option is off</source>
        <translation>El conversor del pedal (serie %1) no tiene puerto COM: la opción Load VCP del controlador está desactivada</translation>
    </message>
    <message>
        <source>In devmgmt.msc: Universal Serial Bus controllers → USB Serial Converter → Properties → Advanced → tick Load VCP; then plug the pedal in again</source>
        <translation>En devmgmt.msc: Controladoras de bus serie universal → USB Serial Converter → Propiedades → Opciones avanzadas → marca Load VCP; luego vuelve a conectar el pedal</translation>
    </message>
    <message>
        <source>In devmgmt.msc: Ports (COM &amp; LPT) → USB Serial Port (%1) → Properties → Port Settings → Advanced… → Latency Timer (msec): 1</source>
        <translation>En devmgmt.msc: Puertos (COM y LPT) → USB Serial Port (%1) → Propiedades → Configuración de puerto → Opciones avanzadas… → Latency Timer (msec): 1</translation>
    </message>
    <message>
        <source>The built-in emulated pedal</source>
        <translation>El pedal emulado integrado</translation>
    </message>
    <message>
        <source>Mend what failed above first</source>
        <translation>Arregla primero lo que falló arriba</translation>
    </message>
    <message>
        <source>Connected in upgrade mode: the bootloader has the line</source>
        <translation>Conectado en modo de actualización: el bootloader tiene la línea</translation>
    </message>
    <message>
        <source>Finish the upgrade, or untick Upgrade Mode, Disconnect and Connect</source>
        <translation>Termina la actualización, o desmarca Modo de actualización, Desconectar y Conectar</translation>
    </message>
    <message>
        <source>Not tried: no pedal was found to open</source>
        <translation>No probado: no se encontró ningún pedal que abrir</translation>
    </message>
    <message>
        <source>Plug the pedal in (see the checks above)</source>
        <translation>Conecta el pedal (mira las comprobaciones de arriba)</translation>
    </message>
    <message>
        <source>The port does not open: %1</source>
        <translation>El puerto no se abre: %1</translation>
    </message>
    <message>
        <source>See the checks above</source>
        <translation>Mira las comprobaciones de arriba</translation>
    </message>
    <message>
        <source>Opens at 115,200 8N1 and the pedal answers: firmware %1, algorithm %2</source>
        <translation>Se abre a 115.200 8N1 y el pedal responde: firmware %1, algoritmo %2</translation>
    </message>
    <message>
        <source>The bootloader answers instead of the pedal: it waits for a firmware upgrade</source>
        <translation>Responde el bootloader en lugar del pedal: espera una actualización de firmware</translation>
    </message>
    <message>
        <source>%1, or Firmware Upgrade in the window</source>
        <translation>%1, o Actualización de firmware en la ventana</translation>
    </message>
    <message>
        <source>The request could not be sent: %1</source>
        <translation>No se pudo enviar la petición: %1</translation>
    </message>
    <message>
        <source>The pedal takes bytes but does not answer: is it powered, is the algorithm uploaded?</source>
        <translation>El pedal recibe bytes pero no responde: ¿tiene corriente, está subido el algoritmo?</translation>
    </message>
    <message>
        <source>Power the pedal, then upload the algorithm: %1</source>
        <translation>Alimenta el pedal y luego sube el algoritmo: %1</translation>
    </message>
    <message>
        <source>Garbage comes back (another device, or another speed): %1</source>
        <translation>Vuelven datos sin sentido (otro dispositivo, u otra velocidad): %1</translation>
    </message>
    <message>
        <source>Check that the port is the pedal&apos;s and that nothing else changed its speed</source>
        <translation>Comprueba que el puerto es el del pedal y que nada más cambió su velocidad</translation>
    </message>
    <message>
        <source>%1 exists: add --force to replace it</source>
        <translation>%1 ya existe: añade --force para reemplazarlo</translation>
    </message>
    <message>
        <source>Replace %1?</source>
        <translation>¿Reemplazar %1?</translation>
    </message>
    <message>
        <source>replace the file if it exists</source>
        <translation>reemplazar el archivo si existe</translation>
    </message>
    <message>
        <source>no control named %1</source>
        <translation>no hay ningún control llamado %1</translation>
    </message>
    <message>
        <source>%1 does not offer %2; it offers %3</source>
        <translation>%1 no ofrece %2; ofrece %3</translation>
    </message>
    <message>
        <source>no note named %1 (%2 to %3)</source>
        <translation>no hay ninguna nota llamada %1 (%2 a %3)</translation>
    </message>
    <message>
        <source>%1 takes a number of dB: %2</source>
        <translation>%1 admite un número de dB: %2</translation>
    </message>
    <message>
        <source>%1 takes a number: %2</source>
        <translation>%1 admite un número: %2</translation>
    </message>
    <message>
        <source>Cannot compute the filter: %1</source>
        <translation>No se puede calcular el filtro: %1</translation>
    </message>
    <message>
        <source>Start address %1 is after end address %2</source>
        <translation>La dirección inicial %1 está después de la final %2</translation>
    </message>
    <message>
        <source>erasing cannot be undone: add --yes to erase addresses %1 to %2</source>
        <translation>el borrado no se puede deshacer: añade --yes para borrar las direcciones %1 a %2</translation>
    </message>
    <message>
        <source>Erased EEPROM addresses %1 to %2</source>
        <translation>Direcciones EEPROM %1 a %2 borradas</translation>
    </message>
    <message>
        <source>Error saving file %1: %2</source>
        <translation>Error al guardar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Read %1 bytes into %2</source>
        <translation>%1 bytes leídos en %2</translation>
    </message>
    <message>
        <source>the image&apos;s name must end in its version digit (or add --firmware-version N): %1</source>
        <translation>el nombre de la imagen debe terminar en su dígito de versión (o añade --firmware-version N): %1</translation>
    </message>
    <message>
        <source>Upgrade the pedal&apos;s firmware with %1?</source>
        <translation>¿Actualizar el firmware del pedal con %1?</translation>
    </message>
    <message>
        <source>footswitch takes two of bypass and preset</source>
        <translation>footswitch admite dos de bypass y preset</translation>
    </message>
    <message>
        <source>Footswitch: short press %1, long press %2</source>
        <translation>Pulsador: pulsación corta %1, pulsación larga %2</translation>
    </message>
    <message>
        <source>an entry is a number from 1: %1</source>
        <translation>una entrada es un número desde 1: %1</translation>
    </message>
    <message>
        <source>no entry %1 (there are %2); see %3</source>
        <translation>no hay entrada %1 (hay %2); consulta %3</translation>
    </message>
    <message>
        <source>No history yet: %1 is empty</source>
        <translation>Aún no hay historial: %1 está vacía</translation>
    </message>
    <message>
        <source>Firmware version: %1</source>
        <translation>Versión del firmware: %1</translation>
    </message>
    <message>
        <source>Algorithm version: %1</source>
        <translation>Versión del algoritmo: %1</translation>
    </message>
    <message>
        <source>Effect number: %1</source>
        <translation>Número de efecto: %1</translation>
    </message>
    <message>
        <source>Footswitch mode: %1 (short press %2, long press %3)</source>
        <translation>Modo del pulsador: %1 (pulsación corta %2, pulsación larga %3)</translation>
    </message>
    <message>
        <source>Tuning: %1 %2</source>
        <translation>Afinación: %1 %2</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parámetros:</translation>
    </message>
    <message>
        <source>Renamed to %1</source>
        <translation>Renombrado a %1</translation>
    </message>
    <message>
        <source>Moved to %1</source>
        <translation>Movido a %1</translation>
    </message>
    <message>
        <source>Copied to %1</source>
        <translation>Copiado a %1</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1 restaurado</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 movido a la papelera</translation>
    </message>
    <message>
        <source>No presets in %1</source>
        <translation>No hay presets en %1</translation>
    </message>
    <message>
        <source>No preset matches</source>
        <translation>Ningún preset coincide</translation>
    </message>
    <message>
        <source>a channel is omni or 1 to 16: %1</source>
        <translation>un canal es omni o de 1 a 16: %1</translation>
    </message>
    <message>
        <source>MIDI channel: %1</source>
        <translation>Canal MIDI: %1</translation>
    </message>
    <message>
        <source>note-cut takes at most two notes</source>
        <translation>note-cut admite como mucho dos notas</translation>
    </message>
    <message>
        <source>the same note twice: %1</source>
        <translation>la misma nota dos veces: %1</translation>
    </message>
    <message>
        <source>Note cut: %1</source>
        <translation>Corte de notas: %1</translation>
    </message>
    <message>
        <source>Preset saved: %1</source>
        <translation>Preset guardado: %1</translation>
    </message>
    <message>
        <source>Preset loaded: %1 (%2 parameters written)</source>
        <translation>Preset cargado: %1 (%2 parámetros escritos)</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>Informe escrito: %1</translation>
    </message>
    <message>
        <source>send takes whole bytes of two hex digits each: %1</source>
        <translation>send admite bytes enteros de dos dígitos hexadecimales cada uno: %1</translation>
    </message>
    <message>
        <source>none or standard (the others are not built in yet)</source>
        <translation>none o standard (las demás aún no están integradas)</translation>
    </message>
    <message>
        <source>no tuning named %1</source>
        <translation>no hay ninguna afinación llamada %1</translation>
    </message>
    <message>
        <source>no parameter named %1</source>
        <translation>no hay ningún parámetro llamado %1</translation>
    </message>
    <message>
        <source>no parameter named %1 (did you mean %2?)</source>
        <translation>no hay ningún parámetro llamado %1 (¿querías decir %2?)</translation>
    </message>
    <message>
        <source>%1 is on %2: free it with `%3`</source>
        <translation>%1 está en %2: libéralo con `%3`</translation>
    </message>
    <message>
        <source>Gig sheet of %1 (%2) written to %3</source>
        <translation>Hoja de concierto de %1 (%2) escrita en %3</translation>
    </message>
    <message>
        <source>No setlists in %1</source>
        <translation>No hay setlists en %1</translation>
    </message>
    <message>
        <source>No presets in the bank %1</source>
        <translation>No hay presets en el banco %1</translation>
    </message>
    <message>
        <source>No %1 in the setlist %2</source>
        <translation>No hay %1 en el setlist %2</translation>
    </message>
    <message>
        <source>Took %1 out of %2</source>
        <translation>%1 quitado de %2</translation>
    </message>
    <message>
        <source>The setlist %1 is empty</source>
        <translation>El setlist %1 está vacío</translation>
    </message>
    <message>
        <source>--at takes a position from 1, not %1</source>
        <translation>--at admite una posición desde 1, no %1</translation>
    </message>
    <message>
        <source>default: Standard EADGBE</source>
        <translation>por defecto: Standard EADGBE</translation>
    </message>
    <message>
        <source>no tuning with open strings named %1</source>
        <translation>no hay ninguna afinación de cuerdas al aire llamada %1</translation>
    </message>
    <message>
        <source>Tuning data uploaded: %1 tables, %2 bytes</source>
        <translation>Datos de afinación cargados: %1 tablas, %2 bytes</translation>
    </message>
    <message>
        <source>no algorithm is listed; see %1</source>
        <translation>no hay ningún algoritmo en la lista; consulta %1</translation>
    </message>
    <message>
        <source>no algorithm named %1; see %2</source>
        <translation>no hay ningún algoritmo llamado %1; consulta %2</translation>
    </message>
    <message>
        <source>Version check failed: %1</source>
        <translation>Falló la comprobación de versión: %1</translation>
    </message>
    <message>
        <source>New version available: %1</source>
        <translation>Nueva versión disponible: %1</translation>
    </message>
    <message>
        <source>No update available (newest: %1)</source>
        <translation>No hay actualizaciones (la más reciente: %1)</translation>
    </message>
    <message>
        <source>%1 written: %2 bytes in %3 blocks, version %4, verified</source>
        <translation>%1 escrito: %2 bytes en %3 bloques, versión %4, verificado</translation>
    </message>
    <message>
        <source>%1 written: %2 bytes in %3 blocks, version %4</source>
        <translation>%1 escrito: %2 bytes en %3 bloques, versión %4</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Puerto: %1</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Número de serie: %1</translation>
    </message>
    <message>
        <source>No bank %1 in the library</source>
        <translation>No hay ningún banco %1 en la biblioteca</translation>
    </message>
    <message>
        <source>%1 is in the trash, but where was not kept: %2</source>
        <translation>%1 está en la papelera, pero no se guardó de dónde: %2</translation>
    </message>
    <message>
        <source>No preset &quot;%1&quot; in the library&apos;s trash</source>
        <translation>No hay ningún preset &quot;%1&quot; en la papelera de la biblioteca</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several presets in the trash; give its bank</source>
        <translation>&quot;%1&quot; nombra varios presets en la papelera; indica su banco</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was restored</source>
        <translation>Ya existe un preset %1; no se restauró nada</translation>
    </message>
    <message>
        <source>%1 is no longer in the trash</source>
        <translation>%1 ya no está en la papelera</translation>
    </message>
    <message>
        <source>Could not restore %1: %2</source>
        <translation>No se pudo restaurar %1: %2</translation>
    </message>
    <message>
        <source>No preset &quot;%1&quot; in the library</source>
        <translation>No hay ningún preset &quot;%1&quot; en la biblioteca</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several presets; say which: %2</source>
        <translation>&quot;%1&quot; nombra varios presets; di cuál: %2</translation>
    </message>
    <message>
        <source>The library&apos;s tags could not be kept: %1</source>
        <translation>No se pudieron guardar las etiquetas de la biblioteca: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a name: it must be a name alone, without / or \</source>
        <translation>&quot;%1&quot; no puede ser un nombre: debe ser un nombre solo, sin / ni \</translation>
    </message>
    <message>
        <source>No preset %1 in the library</source>
        <translation>No hay ningún preset %1 en la biblioteca</translation>
    </message>
    <message>
        <source>A tag cannot be empty</source>
        <translation>Una etiqueta no puede estar vacía</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was renamed</source>
        <translation>Ya existe un preset %1; no se renombró nada</translation>
    </message>
    <message>
        <source>Could not rename %1: %2</source>
        <translation>No se pudo renombrar %1: %2</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was copied</source>
        <translation>Ya existe un preset %1; no se copió nada</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <translation>No se pudo copiar %1: %2</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was moved</source>
        <translation>Ya existe un preset %1; no se movió nada</translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation>No se pudo mover %1: %2</translation>
    </message>
    <message>
        <source>A bank %1 exists already</source>
        <translation>Ya existe un banco %1</translation>
    </message>
    <message>
        <source>Could not make the bank %1: %2</source>
        <translation>No se pudo crear el banco %1: %2</translation>
    </message>
    <message>
        <source>There is no trash to move %1 to here; nothing was deleted</source>
        <translation>Aquí no hay papelera a la que mover %1; no se borró nada</translation>
    </message>
    <message>
        <source>%1.txt exists in %2 already; nothing was exported</source>
        <translation>%1.txt ya existe en %2; no se exportó nada</translation>
    </message>
    <message>
        <source>No presets in the bank &quot;%1&quot;</source>
        <translation>No hay presets en el banco &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A setlist needs a name</source>
        <translation>Un setlist necesita un nombre</translation>
    </message>
    <message>
        <source>A setlist&apos;s name may not hold /, \ or :</source>
        <translation>El nombre de un setlist no puede contener /, \ ni :</translation>
    </message>
    <message>
        <source>No setlist %1</source>
        <translation>No hay ningún setlist %1</translation>
    </message>
    <message>
        <source>The setlist %1 could not be read</source>
        <translation>No se pudo leer el setlist %1</translation>
    </message>
    <message>
        <source>The setlist %1 could not be kept: %2</source>
        <translation>No se pudo guardar el setlist %1: %2</translation>
    </message>
    <message>
        <source>A setlist %1 exists already</source>
        <translation>Ya existe un setlist %1</translation>
    </message>
    <message>
        <source>The setlist %1 has %2 presets</source>
        <translation>El setlist %1 tiene %2 presets</translation>
    </message>
    <message>
        <source>The bridges cannot be listed</source>
        <translation>No se pueden listar los puentes</translation>
    </message>
    <message>
        <source>another operation is talking to the pedal</source>
        <translation>otra operación está hablando con el pedal</translation>
    </message>
    <message>
        <source>%1; see %2</source>
        <translation>%1; consulta %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <translation>%1 no admite %2</translation>
    </message>
    <message>
        <source>--emulator and --port exclude each other</source>
        <translation>--emulator y --port se excluyen entre sí</translation>
    </message>
    <message>
        <source>no command</source>
        <translation>ningún comando</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>comando desconocido %1</translation>
    </message>
    <message>
        <source>unknown command %1 (did you mean %2?)</source>
        <translation>comando desconocido %1 (¿querías decir %2?)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 change</source>
        <translation>
            <numerusform>%1 cambio</numerusform>
            <numerusform>%1 cambios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 changes</source>
        <translation>
            <numerusform>%1 cambio</numerusform>
            <numerusform>%1 cambios</numerusform>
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
        <translation>Versión del firmware: %1</translation>
    </message>
    <message>
        <source>The plot is drawn in the desktop editor only.</source>
        <translation>El gráfico solo se dibuja en el editor de escritorio.</translation>
    </message>
    <message>
        <source>To take the archive&apos;s files where they differ: %1</source>
        <translation>Para tomar los archivos del zip donde difieren: %1</translation>
    </message>
    <message>
        <source>the editor&apos;s whole data folder as one zip file</source>
        <translation>toda la carpeta de datos del editor en un archivo zip</translation>
    </message>
    <message>
        <source>export FILE writes every file of the data folder (library, setlists, history,
backups, logs, settings) into one zip file; import FILE adds an export&apos;s files
to the data folder. Files that differ from the archive&apos;s are kept unless you
answer yes or add --replace.</source>
        <translation>export FILE escribe cada archivo de la carpeta de datos (biblioteca, setlists,
historial, copias, registros, ajustes) en un archivo zip; import FILE añade los
archivos de una exportación a la carpeta de datos. Los archivos que difieren de
los del zip se conservan, salvo que respondas sí o añadas --replace.</translation>
    </message>
    <message>
        <source>write the data folder into a zip file</source>
        <translation>escribir la carpeta de datos en un archivo zip</translation>
    </message>
    <message>
        <source>add a zip file&apos;s files to the data folder</source>
        <translation>añadir los archivos de un zip a la carpeta de datos</translation>
    </message>
    <message>
        <source>the zip file</source>
        <translation>el archivo zip</translation>
    </message>
    <message>
        <source>take the archive&apos;s files where they differ</source>
        <translation>tomar los archivos del zip donde difieren</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 exportado a %2</translation>
    </message>
    <message>
        <source>E&amp;xport All Data…</source>
        <translation>E&amp;xportar todos los datos…</translation>
    </message>
    <message>
        <source>Import All &amp;Data…</source>
        <translation>Importar t&amp;odos los datos…</translation>
    </message>
    <message>
        <source>%1 unpacks to more than %2 MB; nothing was imported</source>
        <translation>%1 se descomprime en más de %2 MB; no se importó nada</translation>
    </message>
    <message>
        <source>%1 is not an export of the editor&apos;s data (no %2 folder in it)</source>
        <translation>%1 no es una exportación de los datos del editor (no contiene la carpeta %2)</translation>
    </message>
    <message>
        <source>Export All Data</source>
        <translation>Exportar todos los datos</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Archivos zip (*.zip)</translation>
    </message>
    <message>
        <source>Import All Data</source>
        <translation>Importar todos los datos</translation>
    </message>
    <message>
        <source>Imported settings take effect when the editor starts again.</source>
        <translation>Los ajustes importados se aplican al volver a iniciar el editor.</translation>
    </message>
</context>
</TS>
