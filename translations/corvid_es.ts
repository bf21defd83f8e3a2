<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
</context>
<context>
    <name>corvid::Text::Text</name>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Change Preset</source>
        <translation>Cambiar preset</translation>
    </message>
</context>
</TS>
