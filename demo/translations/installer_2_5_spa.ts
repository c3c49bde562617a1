<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CInstallationController</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>%1 is an essential part of the Brelt Services, and therefore it cannot be unselected.</source>
        <comment>%1 Brelt Dorod product name</comment>
        <translation>%1 es una parte esencial de Brelt Services y, por lo tanto, no se puede deseleccionar.</translation>
    </message>
    <message>
        <source>Brelt Ixo Player</source>
        <translation>Brelt Ixo Player</translation>
    </message>
    <message>
        <source>Discover and download new music on Ixo, play it and transfer it to your device. If you’ve got a Velmora device, activate your membership.</source>
        <translation>Descubre y descarga música nueva en Ixo, reprodúcela y transfiérela a tu dispositivo. Si tienes un dispositivo Velmora, activa tu suscripción.</translation>
    </message>
</context>
<context>
    <name>CInstallerUtils</name>
    <message>
        <source>English (US)</source>
        <translation>Inglés (EE. UU.)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish (Spain)</source>
        <translation>Español (España)</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
</context>
<context>
    <name>Button text</name>
    <message>
        <source>Cancel</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>No to all</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>No a todo</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save all</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Discard</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Restaurar la configuración predeterminada</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Más tarde</translation>
    </message>
</context>
<context>
    <name>CLanguagePage</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Let's start installing %1.</source>
        <comment>%1 = name of the product</comment>
        <translation>Comencemos a instalar %1.</translation>
    </message>
    <message>
        <source>Select your language:</source>
        <comment>Text on top of the language selection list view.</comment>
        <translation>Seleccione su idioma:</translation>
    </message>
</context>
<context>
    <name>CLicensePage</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Please read the following licence agreement carefully. You'll need to accept the terms of the agreement to be able to install %1.</source>
        <translation>Lea atentamente el siguiente contrato de licencia. Tendrá que aceptar sus condiciones para poder instalar %1.</translation>
    </message>
    <message>
        <source>Save as text file</source>
        <translation>Guardar como archivo de texto</translation>
    </message>
    <message>
        <source>%1 Licence Agreement.txt</source>
        <comment>%1 = Name of the product; file name for license agreement</comment>
        <translation>Contrato de licencia de %1.txt</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>CMaintenancePage</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Here, you can repair %1 or uninstall the application.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Aquí puede reparar %1 o desinstalar la aplicación.</translation>
    </message>
    <message>
        <source>Here, you can uninstall %1 from your computer.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Aquí puede desinstalar %1 del equipo.</translation>
    </message>
    <message>
        <source>Here, you can repair your %1 installation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Aquí puede reparar la instalación de %1.</translation>
    </message>
    <message>
        <source>Here, you can install an add-on for %1.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Aquí puede instalar un complemento para %1.</translation>
    </message>
    <message>
        <source>Repair your %1 installation</source>
        <comment>%1 = Name of the product</comment>
        <translation>Reparar la instalación de %1</translation>
    </message>
    <message>
        <source>Uninstall %1 from your computer</source>
        <comment>%1 = Name of the product</comment>
        <translation>Desinstalar %1 del equipo</translation>
    </message>
    <message>
        <source>Install %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Instalar %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <comment>push button text</comment>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <comment>push button text</comment>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Install</source>
        <comment>push button text</comment>
        <translation>Instalar</translation>
    </message>
</context>
<context>
    <name>CProgressPage</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Instalando %1</translation>
    </message>
    <message>
        <source>Repairing %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Reparando %1</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Desinstalando %1</translation>
    </message>
    <message>
        <source>This may take a few minutes</source>
        <translation>Esto puede tardar unos minutos</translation>
    </message>
</context>
<context>
    <name>CSelectionPage</name>
    <message>
        <source>The following applications will be installed to your computer</source>
        <translation>Las siguientes aplicaciones se instalarán en el equipo</translation>
    </message>
</context>
<context>
    <name>CWelcomePage</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>button text when user has selected to download new version</comment>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Checking the web for the latest version</source>
        <translation>Buscando la versión más reciente en la Web</translation>
    </message>
    <message>
        <source>Mandatory updates must be downloaded before continuing with the installation.</source>
        <translation>Las actualizaciones obligatorias deben descargarse antes de continuar con la instalación.</translation>
    </message>
    <message>
        <source>There is an updated version of %1 available. What would you like to do?</source>
        <comment>%1 = Name of the product</comment>
        <translation>Hay una versión actualizada de %1 disponible. ¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>Download and install the latest version (highly recommended)</source>
        <translation>Descargar e instalar la versión más reciente (muy recomendado)</translation>
    </message>
    <message>
        <source>Install the current version</source>
        <translation>Instalar la versión actual</translation>
    </message>
    <message>
        <source>Total download size %1MB</source>
        <comment>%1 = Download size in megabytes</comment>
        <translation>Tamaño total de la descarga: %1 MB</translation>
    </message>
    <message>
        <source>You are installing the latest version of %1.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Está instalando la versión más reciente de %1.</translation>
    </message>
</context>
<context>
    <name>CCompletePage</name>
    <message>
        <source>Before you can use the application, you must restart your computer.</source>
        <translation>Antes de poder usar la aplicación, debe reiniciar el equipo.</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 instalado</translation>
    </message>
    <message>
        <source>%1 has been successfully installed on your computer.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 se ha instalado correctamente en el equipo.</translation>
    </message>
    <message>
        <source>Click Finish to start a wizard, which will guide you to make the most of your new application in a few easy steps.</source>
        <translation>Haga clic en Finalizar para iniciar un asistente que le guiará en unos sencillos pasos para sacar el máximo partido a su nueva aplicación.</translation>
    </message>
    <message>
        <source>%1 not installed</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 no instalado</translation>
    </message>
    <message>
        <source>%1 was not installed on your computer.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 no se ha instalado en el equipo.</translation>
    </message>
    <message>
        <source>%1 repaired</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 reparado</translation>
    </message>
    <message>
        <source>%1 has been successfully repaired.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 se ha reparado correctamente.</translation>
    </message>
    <message>
        <source>%1 has been successfully repaired. Click Finish to finish the repair.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 se ha reparado correctamente. Haga clic en Finalizar para terminar la reparación.</translation>
    </message>
    <message>
        <source>%1 not repaired</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 no reparado</translation>
    </message>
    <message>
        <source>%1 repair was cancelled. Click Back to go to the maintenance menu and complete the repair.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Se ha cancelado la reparación de %1. Haga clic en Atrás para volver al menú de mantenimiento y completar la reparación.</translation>
    </message>
    <message>
        <source>%1 repair failed. Click Back to go to the maintenance menu and complete the repair.</source>
        <comment>%1 = Name of the product</comment>
        <translation>La reparación de %1 ha fallado. Haga clic en Atrás para volver al menú de mantenimiento y completar la reparación.</translation>
    </message>
    <message>
        <source>Click Cancel to exit without completing the repair.</source>
        <translation>Haga clic en Cancelar para salir sin completar la reparación.</translation>
    </message>
    <message>
        <source>%1 uninstalled</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 desinstalado</translation>
    </message>
    <message>
        <source>%1 has been successfully uninstalled. Click Finish to finish the uninstallation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 se ha desinstalado correctamente. Haga clic en Finalizar para terminar la desinstalación.</translation>
    </message>
    <message>
        <source>%1 not uninstalled</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 no desinstalado</translation>
    </message>
    <message>
        <source>%1 uninstallation was cancelled. Click Back to go to the maintenance menu and complete the uninstallation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Se ha cancelado la desinstalación de %1. Haga clic en Atrás para volver al menú de mantenimiento y completar la desinstalación.</translation>
    </message>
    <message>
        <source>%1 uninstallation failed. Click Back to go to the maintenance menu to retry the uninstallation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>La desinstalación de %1 ha fallado. Haga clic en Atrás para volver al menú de mantenimiento y volver a intentar la desinstalación.</translation>
    </message>
    <message>
        <source>Click Cancel to exit without completing the uninstallation.</source>
        <translation>Haga clic en Cancelar para salir sin completar la desinstalación.</translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>I want to restart my computer now (highly recommended)</source>
        <translation>Quiero reiniciar el equipo ahora (muy recomendado)</translation>
    </message>
    <message>
        <source>I will restart my computer later</source>
        <translation>Reiniciaré el equipo más tarde</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CDownloadPage</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>Remaining time</comment>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>Remaining time</comment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>Remaining time</comment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <comment>%1 = remaining hours ("%n hour(s)"), %2 = remaining minutes ("%n minute(s)")</comment>
        <translation>Quedan aproximadamente %1 y %2</translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <comment>%1 = remaining minutes ("%n minute(s)"), %2 = remaining seconds ("%n second(s)")</comment>
        <translation>Quedan aproximadamente %1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <comment>%n = remaining seconds</comment>
        <translation>
            <numerusform>Queda aproximadamente %n segundo</numerusform>
            <numerusform>Quedan aproximadamente %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Descargando %1...</translation>
    </message>
    <message>
        <source>Downloading updates...</source>
        <translation>Descargando actualizaciones...</translation>
    </message>
    <message>
        <source>This may take a few minutes.</source>
        <translation>Esto puede tardar unos minutos.</translation>
    </message>
    <message>
        <source>Finished downloading %1. To start installing it, click %2.</source>
        <translation>Ha finalizado la descarga de %1. Para empezar a instalarlo, haga clic en %2.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Download complete. Brelt Installer must be restarted in order to continue with the installation. Click Restart to restart the installer and to proceed to the license agreement.</source>
        <translation>Descarga completada. Es necesario reiniciar Brelt Installer para continuar con la instalación. Haga clic en Reiniciar para reiniciar el instalador y pasar al contrato de licencia.</translation>
    </message>
    <message>
        <source>The connection to the internet was lost</source>
        <translation>Se ha perdido la conexión a Internet</translation>
    </message>
    <message>
        <source>There's a problem with downloading, because it seems you're not connected to the internet. Make sure that the connection is working and try again.</source>
        <translation>Se ha producido un problema con la descarga porque parece que no está conectado a Internet. Compruebe que la conexión funciona y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>There was a problem with the connection to the internet and downloading could not be completed. Make sure the connection is working and try again.</source>
        <translation>Se ha producido un problema con la conexión a Internet y no se ha podido completar la descarga. Compruebe que la conexión funciona y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Descarga cancelada.</translation>
    </message>
    <message>
        <source>Preparing to install %1...</source>
        <comment>%1 product name</comment>
        <translation>Preparando la instalación de %1...</translation>
    </message>
    <message>
        <source>Can't start the installation</source>
        <translation>No se puede iniciar la instalación</translation>
    </message>
    <message>
        <source>There's a problem with installing this file, because it has an unknown signature that isn't recognized by Brelt. Please try again later.</source>
        <translation>Se ha producido un problema al instalar este archivo porque tiene una firma desconocida que Brelt no reconoce. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>button text when user has selected to download new version</comment>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
</context>
<context>
    <name>CFinishPage</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>, </source>
        <comment>Comma separating application names in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <comment> And separating the second last and last application name in a list</comment>
        <translation> y </translation>
    </message>
    <message>
        <source>Installation of %1 failed</source>
        <comment>%1 = One application name</comment>
        <translation>Error en la instalación de %1</translation>
    </message>
    <message>
        <source>Installation of %1 failed</source>
        <comment>%1 = Two or more application names</comment>
        <translation>Error en la instalación de %1</translation>
    </message>
    <message>
        <source>Installation failed.</source>
        <translation>Error en la instalación.</translation>
    </message>
    <message>
        <source>%1 %2 successfully installed</source>
        <comment>%1 = product name, %2= product version</comment>
        <translation>%1 %2 se ha instalado correctamente</translation>
    </message>
    <message>
        <source>Just click Next to get going.</source>
        <translation>Haga clic en Siguiente para empezar.</translation>
    </message>
    <message>
        <source>Just click Start %1 to get going.</source>
        <comment>%1 = Name of the product, this text is shown on Finish page before VHK is started</comment>
        <translation>Haga clic en Iniciar %1 para empezar.</translation>
    </message>
    <message>
        <source>Remove the installation files from your device to free space.</source>
        <translation>Elimine los archivos de instalación del dispositivo para liberar espacio.</translation>
    </message>
    <message>
        <source>Help us to improve our products and services by sharing your diagnostic information with Brelt.</source>
        <translation>Ayúdenos a mejorar nuestros productos y servicios compartiendo su información de diagnóstico con Brelt.</translation>
    </message>
    <message>
        <source>What's this?</source>
        <comment>Link text to CDC text on finish page</comment>
        <translation>¿Qué es esto?</translation>
    </message>
    <message>
        <source>Start %1</source>
        <comment>%1 product name, this text is a button text on Finish page</comment>
        <translation>Iniciar %1</translation>
    </message>
    <message>
        <source>%1 successfully installed</source>
        <comment>%1 = names of the products</comment>
        <translation>%1 se han instalado correctamente</translation>
    </message>
</context>
<context>
    <name>CInstallerMainWindow</name>
    <message>
        <source>Add &amp;watch folders...</source>
        <translation>Agregar carpetas &amp;supervisadas...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Need more help?</source>
        <translation>¿Necesita más ayuda?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No to all</source>
        <translation>No a todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save all</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Restaurar la configuración predeterminada</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Setup Sync</source>
        <translation>Configurar sincronización</translation>
    </message>
    <message>
        <source>Installation operation failed with error code: %1.</source>
        <comment>%1 = Errorcode in numeric format.</comment>
        <translation>La operación de instalación ha fallado con el código de error %1.</translation>
    </message>
    <message>
        <source>The signature check of this installation file failed.</source>
        <translation>La comprobación de la firma de este archivo de instalación ha fallado.</translation>
    </message>
    <message>
        <source>The contents of this installation file could not be read.</source>
        <translation>No se ha podido leer el contenido de este archivo de instalación.</translation>
    </message>
    <message>
        <source>Repair operation failed with error code: %1.</source>
        <comment>%1 = Errorcode in numeric format.</comment>
        <translation>La operación de reparación ha fallado con el código de error %1.</translation>
    </message>
    <message>
        <source>Uninstallation operation failed with error code: %1.</source>
        <comment>%1 = Errorcode in numeric format.</comment>
        <translation>La operación de desinstalación ha fallado con el código de error %1.</translation>
    </message>
    <message>
        <source>The installation package stopped the installation before it was complete.</source>
        <translation>El paquete de instalación ha detenido la instalación antes de completarse.</translation>
    </message>
    <message>
        <source>The installation package stopped the repair before it was complete.</source>
        <translation>El paquete de instalación ha detenido la reparación antes de completarse.</translation>
    </message>
    <message>
        <source>The installation package stopped the uninstallation before it was complete.</source>
        <translation>El paquete de instalación ha detenido la desinstalación antes de completarse.</translation>
    </message>
    <message>
        <source>Package: %1</source>
        <comment>%1 = file name of the package that failed</comment>
        <translation>Paquete: %1</translation>
    </message>
    <message>
        <source>Something's gone wrong</source>
        <translation>Algo ha salido mal</translation>
    </message>
    <message>
        <source>Another installation is ongoing</source>
        <comment>Error messabox title</comment>
        <translation>Hay otra instalación en curso</translation>
    </message>
    <message>
        <source>There's a problem with installing %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start installing %1 again.</source>
        <translation>Se ha producido un problema al instalar %1 porque hay otra instalación en curso en el equipo. Espere a que termine esa instalación y vuelva a iniciar la instalación de %1.</translation>
    </message>
    <message>
        <source>Problem with the installation file</source>
        <comment>Error messabox title</comment>
        <translation>Problema con el archivo de instalación</translation>
    </message>
    <message>
        <source>There seems to be a problem with this installation file. To be able to install %1, download the latest version from &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;.</source>
        <translation>Parece que hay un problema con este archivo de instalación. Para poder instalar %1, descargue la versión más reciente desde &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Administrator rights needed</source>
        <translation>Se necesitan derechos de administrador</translation>
    </message>
    <message>
        <source>There's a problem with installing %1 on your computer, because you don't seem to have the required rights to do so. To install %1, someone with administrator rights should log on and start the installation again.</source>
        <comment>%1 = Product name</comment>
        <translation>Se ha producido un problema al instalar %1 en el equipo porque parece que no tiene los derechos necesarios. Para instalar %1, una persona con derechos de administrador debe iniciar sesión y volver a iniciar la instalación.</translation>
    </message>
    <message>
        <source>Cannot install %1</source>
        <translation>No se puede instalar %1</translation>
    </message>
    <message>
        <source>We're sorry, but %1 cannot be installed on your computer. Your computer's operating system is not supported.</source>
        <translation>Lo sentimos, pero %1 no se puede instalar en su equipo. El sistema operativo del equipo no es compatible.</translation>
    </message>
    <message>
        <source>Windows Service Pack %1 is needed</source>
        <translation>Se necesita Windows Service Pack %1</translation>
    </message>
    <message>
        <source>There's a problem with installing %1, because Windows Service Pack on your computer needs to be updated. First install Windows Service Pack %2 or later, and then start installing %1 again.</source>
        <comment>%1 = Name of the product, %2 = Service pack number</comment>
        <translation>Se ha producido un problema al instalar %1 porque es necesario actualizar el Service Pack de Windows del equipo. Instale primero Windows Service Pack %2 o posterior y, a continuación, vuelva a iniciar la instalación de %1.</translation>
    </message>
    <message>
        <source>There is not enough disk space to complete the operation. Please free some space and try again.</source>
        <translation>No hay suficiente espacio en disco para completar la operación. Libere espacio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>There's a problem with installing %1, because (some of) the installation files cannot be found. To try installing %1 again, please use the original installation files.</source>
        <translation>Se ha producido un problema al instalar %1 porque no se encuentran (algunos de) los archivos de instalación. Para volver a intentar la instalación de %1, use los archivos de instalación originales.</translation>
    </message>
    <message>
        <source>Your computer needs a Windows certificate</source>
        <comment>Error messabox title</comment>
        <translation>El equipo necesita un certificado de Windows</translation>
    </message>
    <message>
        <source>The Windows authentication certificate (VeriSign Primary Intermediate CA Certificate) is missing from your computer. Before you can install Brelt Dorod, &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;.</source>
        <translation>Falta el certificado de autenticación de Windows (VeriSign Primary Intermediate CA Certificate) en el equipo. Antes de poder instalar Brelt Dorod, &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>please install the certificate</source>
        <comment>hyperlink text</comment>
        <translation>instale el certificado</translation>
    </message>
    <message>
        <source>There's a problem with installing %2, because it cannot be installed on a computer with %1. To be able to install %2, you first need to uninstall %1.</source>
        <comment>%1 = Name of the product that is installed and causes that this installation can not continue, %2 = Name of the product being installed</comment>
        <translation>Se ha producido un problema al instalar %2 porque no se puede instalar en un equipo que tenga %1. Para poder instalar %2, primero debe desinstalar %1.</translation>
    </message>
    <message>
        <source>Installation cannot continue because a required product was not found on your computer. Check the application requirements and install the missing product.</source>
        <translation>La instalación no puede continuar porque no se ha encontrado un producto necesario en el equipo. Compruebe los requisitos de la aplicación e instale el producto que falta.</translation>
    </message>
    <message>
        <source>There's a problem with installing %2, because it cannot be installed on a computer with current version of %1. To be able to install %2, you first need to update %1 to latest version.</source>
        <comment>%1 = Name of the product that is installed with unallowed version and causes that this installation can not continue, %2 = Name of the product being installed</comment>
        <translation>Se ha producido un problema al instalar %2 porque no se puede instalar en un equipo con la versión actual de %1. Para poder instalar %2, primero debe actualizar %1 a la versión más reciente.</translation>
    </message>
    <message>
        <source>Windows Media Feature Pack is needed</source>
        <comment>Error messabox title</comment>
        <translation>Se necesita Windows Media Feature Pack</translation>
    </message>
    <message>
        <source> There's a problem with installing %1, because software that's required cannot be found on your computer. First &lt;a href=&quot;%2&quot;&gt;install Windows Media Feature Pack for N and KN editions of Windows 7&lt;/a&gt;, and then start installing %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation> Se ha producido un problema al instalar %1 porque no se encuentra en el equipo un software necesario. &lt;a href=&quot;%2&quot;&gt;Instale primero Windows Media Feature Pack para las ediciones N y KN de Windows 7&lt;/a&gt; y, a continuación, vuelva a iniciar la instalación de %1.</translation>
    </message>
    <message>
        <source> There's a problem with installing %1, because software that's required cannot be found on your computer. First &lt;a href=&quot;%2&quot;&gt;install Windows Media Feature Pack for Windows XP 64&lt;/a&gt;, and then start installing %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation> Se ha producido un problema al instalar %1 porque no se encuentra en el equipo un software necesario. &lt;a href=&quot;%2&quot;&gt;Instale primero Windows Media Feature Pack para Windows XP 64&lt;/a&gt; y, a continuación, vuelva a iniciar la instalación de %1.</translation>
    </message>
    <message>
        <source>To fix this, please restart your computer and try again. If this doesn't solve the problem, check if there is a new version of Brelt Dorod available at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <comment>%1 = URL to download latest installation</comment>
        <translation>Para solucionarlo, reinicie el equipo y vuelva a intentarlo. Si así no se soluciona el problema, compruebe si hay una nueva versión de Brelt Dorod disponible en &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>You do not have sufficient privileges to complete this installation for all users of the computer. Log on as an administrator and then retry this installation.</source>
        <translation>No tiene privilegios suficientes para completar esta instalación para todos los usuarios del equipo. Inicie sesión como administrador y vuelva a intentar la instalación.</translation>
    </message>
    <message>
        <source>The existing version of [2] on the PC cannot be updated using this update package. Installation cannot continue.</source>
        <comment>[2] = Name of the product</comment>
        <translation>La versión de [2] que hay en el equipo no se puede actualizar con este paquete de actualización. La instalación no puede continuar.</translation>
    </message>
    <message>
        <source>Given path is not valid. Please choose another path.</source>
        <translation>La ruta indicada no es válida. Elija otra ruta.</translation>
    </message>
    <message>
        <source>The selected language is different from the language used when [2] was originally installed. Select the same language that was used in the first installation or start the installation from Control Panel =&gt; Add/Remove Programs.</source>
        <comment>[2] = Name of the product</comment>
        <translation>El idioma seleccionado es distinto del que se usó al instalar [2] originalmente. Seleccione el mismo idioma que en la primera instalación o inicie la instalación desde Panel de control =&gt; Agregar o quitar programas.</translation>
    </message>
    <message>
        <source>The language in this update installation is different from the language used in the original installation. Installation cannot continue.</source>
        <translation>El idioma de esta actualización es distinto del de la instalación original. La instalación no puede continuar.</translation>
    </message>
    <message>
        <source>[2] installation requires that [3] [4] or later is installed before you can continue.</source>
        <comment>[2] = Name of the product</comment>
        <translation>Para instalar [2] es necesario que [3] [4] o posterior esté instalado antes de continuar.</translation>
    </message>
    <message>
        <source>[2] requires Internet Explorer version 6.0. Update your Internet Explorer version and then restart the [2] installation.</source>
        <comment>[2] = Name of the product</comment>
        <translation>[2] requiere Internet Explorer versión 6.0. Actualice Internet Explorer y vuelva a iniciar la instalación de [2].</translation>
    </message>
    <message>
        <source>This operating system is not supported. Installation will not continue. Please refer to the user's guide for supported operating systems.</source>
        <translation>Este sistema operativo no es compatible. La instalación no continuará. Consulte la guía del usuario para conocer los sistemas operativos compatibles.</translation>
    </message>
    <message>
        <source>This version of [2] is already installed on this PC. Installation cancelled.</source>
        <comment>[2] = Name of the product</comment>
        <translation>Esta versión de [2] ya está instalada en este equipo. Instalación cancelada.</translation>
    </message>
    <message>
        <source>Installation found [2] on this computer. Because [3] and [2] cannot function flawlessly in the same computer, installation was cancelled. To use [3] in this computer, first uninstall [2].</source>
        <comment>[2] = Name of the product blocking the installation, [3] = Name of the product being installed</comment>
        <translation>La instalación ha encontrado [2] en este equipo. Como [3] y [2] no pueden funcionar correctamente en el mismo equipo, se ha cancelado la instalación. Para usar [3] en este equipo, desinstale primero [2].</translation>
    </message>
    <message>
        <source>The version of [2] already installed on this computer is newer than the one you are trying to install. Installation will not continue.</source>
        <comment>[2] = Name of the product</comment>
        <translation>La versión de [2] ya instalada en este equipo es más reciente que la que intenta instalar. La instalación no continuará.</translation>
    </message>
    <message>
        <source>Another version of [2] has been detected. Please remove it before continuing.</source>
        <comment>[2] = Name of the product</comment>
        <translation>Se ha detectado otra versión de [2]. Elimínela antes de continuar.</translation>
    </message>
    <message>
        <source>Installation was unable to uninstall the previous version of [2].</source>
        <comment>[2] = Name of the product</comment>
        <translation>La instalación no ha podido desinstalar la versión anterior de [2].</translation>
    </message>
    <message>
        <source>Hardware installation wizard is open. You must close (cancel) the wizard before continuing. Click OK after closing the wizard, or click Cancel to cancel this installation.</source>
        <translation>El asistente para instalación de hardware está abierto. Debe cerrar (cancelar) el asistente antes de continuar. Haga clic en Aceptar después de cerrar el asistente o en Cancelar para cancelar esta instalación.</translation>
    </message>
    <message>
        <source>The USB cable requires at least Service Pack 3 for Windows 2000 or Service Pack 1 for Windows XP. You must update the Windows Service Pack or the USB cable connection will not work. Newest Microsoft Service Pack can be downloaded from Microsoft web page.</source>
        <translation>El cable USB requiere como mínimo Service Pack 3 para Windows 2000 o Service Pack 1 para Windows XP. Debe actualizar el Service Pack de Windows o la conexión por cable USB no funcionará. El Service Pack más reciente se puede descargar desde el sitio web de Microsoft.</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Dispositivo conectado</translation>
    </message>
    <message>
        <source>You seem to have a [2] device connected to your computer via USB cable. Please disconnect the cable and retry.</source>
        <comment>[2] = Name of the manufacturer</comment>
        <translation>Parece que hay un dispositivo [2] conectado al equipo mediante un cable USB. Desconecte el cable y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>This version of [2] cannot be used with the currently installed version of [3]. Update or uninstall [3] before trying to install [2] again.</source>
        <comment>[2] = Name of the product being installed, [3] = Name of the product blocking the installation</comment>
        <translation>Esta versión de [2] no se puede usar con la versión instalada de [3]. Actualice o desinstale [3] antes de volver a intentar instalar [2].</translation>
    </message>
    <message>
        <source>[2] requires [3] in order to function properly. Are you sure you want to continue uninstalling [3]?</source>
        <comment>[2] = Name of the product, [3] = Name of the product required to be installed</comment>
        <translation>[2] necesita [3] para funcionar correctamente. ¿Seguro que desea continuar con la desinstalación de [3]?</translation>
    </message>
    <message>
        <source>Cancel downloading?</source>
        <translation>¿Cancelar la descarga?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel downloading %1?</source>
        <comment>%1 = name of the application</comment>
        <translation>¿Seguro que desea cancelar la descarga de %1?</translation>
    </message>
    <message>
        <source>Cancel installation?</source>
        <translation>¿Cancelar la instalación?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the %1 installation?</source>
        <comment>%1 = Name of the product</comment>
        <translation>¿Seguro que desea cancelar la instalación de %1?</translation>
    </message>
    <message>
        <source>Cancel uninstallation?</source>
        <translation>¿Cancelar la desinstalación?</translation>
    </message>
    <message>
        <source>Cancel repair?</source>
        <translation>¿Cancelar la reparación?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the uninstallation of %1?</source>
        <comment>%1 = Name of the product</comment>
        <translation>¿Seguro que desea cancelar la desinstalación de %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the %1 repair?</source>
        <comment>%1 = Name of the product</comment>
        <translation>¿Seguro que desea cancelar la reparación de %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel installing %1?</source>
        <comment>%1 = name of the application</comment>
        <translation>¿Seguro que desea cancelar la instalación de %1?</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Es necesario reiniciar</translation>
    </message>
    <message>
        <source>It is highly recommended that you restart your computer now. &lt;br&gt;&lt;br&gt;Connecting your device to your computer without restarting the computer may lead to serious system problems.</source>
        <translation>Se recomienda encarecidamente reiniciar el equipo ahora. &lt;br&gt;&lt;br&gt;Conectar el dispositivo al equipo sin reiniciarlo puede provocar graves problemas en el sistema.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Error crítico</translation>
    </message>
    <message>
        <source>Crital error (code: %1). Cannot proceed.</source>
        <comment>%1 = Error code in numeric format</comment>
        <translation>Error crítico (código: %1). No se puede continuar.</translation>
    </message>
    <message>
        <source>Already installed</source>
        <comment>Dialogue title</comment>
        <translation>Ya instalado</translation>
    </message>
    <message>
        <source>The current version of %1 is newer than the one being installed. Installation will not continue.</source>
        <comment>%1 = Name of the product</comment>
        <translation>La versión actual de %1 es más reciente que la que se está instalando. La instalación no continuará.</translation>
    </message>
    <message>
        <source>Initialisation failed</source>
        <translation>Error de inicialización</translation>
    </message>
    <message>
        <source>Installer can not proceed.</source>
        <translation>El instalador no puede continuar.</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Start uninstallation</source>
        <translation>Iniciar la desinstalación</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Desinstalar %1</translation>
    </message>
    <message>
        <source>Complete uninstallation</source>
        <comment>Complete as a verb</comment>
        <translation>Completar la desinstalación</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Reparar %1</translation>
    </message>
    <message>
        <source>This version of Windows is not supported</source>
        <comment>Warning messabox title</comment>
        <translation>Esta versión de Windows no es compatible</translation>
    </message>
    <message>
        <source>%1 doesn't support the version of Windows installed on your computer. This means that some of the features in %1 may not work perfectly. You can still go ahead with the installation and try the program out. Do you want to continue?</source>
        <translation>%1 no es compatible con la versión de Windows instalada en el equipo. Por ello, es posible que algunas funciones de %1 no funcionen perfectamente. Aun así, puede continuar con la instalación y probar el programa. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Your computer's space is running low. Having at least %1 GB of free space on your computer's %2 drive makes sure you don't run out of room right away.</source>
        <comment>%1 = required disk space in GB's, %2 = drive letter where the required space is needed</comment>
        <translation>Queda poco espacio en el equipo. Tener al menos %1 GB de espacio libre en la unidad %2 del equipo le asegura no quedarse sin espacio enseguida.</translation>
    </message>
    <message>
        <source>Your computer's space is running low. Having at least %1 MB of free space on your computer's %2 drive makes sure you don't run out of room right away.</source>
        <comment>%1 = required disk space in MB's, %2 = drive letter where the required space is needed</comment>
        <translation>Queda poco espacio en el equipo. Tener al menos %1 MB de espacio libre en la unidad %2 del equipo le asegura no quedarse sin espacio enseguida.</translation>
    </message>
    <message>
        <source>The computer's low on space</source>
        <translation>Queda poco espacio en el equipo</translation>
    </message>
    <message>
        <source>Continue</source>
        <comment>button text</comment>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Install %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Instalar %1</translation>
    </message>
    <message>
        <source>The downloaded installer could not be started.</source>
        <translation>No se ha podido iniciar el instalador descargado.</translation>
    </message>
    <message>
        <source>The downloaded installer is damaged or not signed by us.</source>
        <translation>El instalador descargado está dañado o no lo hemos firmado nosotros.</translation>
    </message>
    <message>
        <source>Cancel maintenance?</source>
        <translation>¿Cancelar el mantenimiento?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the %1 maintenance?</source>
        <comment>%1 = Name of the product</comment>
        <translation>¿Seguro que desea cancelar el mantenimiento de %1?</translation>
    </message>
    <message>
        <source>There's a problem with repairing %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start repairing %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Se ha producido un problema al reparar %1 porque hay otra instalación en curso en el equipo. Espere a que termine esa instalación y vuelva a iniciar la reparación de %1.</translation>
    </message>
    <message>
        <source>There's a problem with uninstalling %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start uninstalling %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Se ha producido un problema al desinstalar %1 porque hay otra instalación en curso en el equipo. Espere a que termine esa instalación y vuelva a iniciar la desinstalación de %1.</translation>
    </message>
</context>
<context>
    <name>CInstallerWizard</name>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>I accept</source>
        <translation>Acepto</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>CLanguagePage2</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>With it, you can get apps and free maps for your device, discover all the music you want, keep your device's software up to date, and much more.</source>
        <translation>Con ella puede obtener aplicaciones y mapas gratuitos para su dispositivo, descubrir toda la música que quiera, mantener actualizado el software del dispositivo y mucho más.</translation>
    </message>
    <message>
        <source>There's a problem with downloading, because it seems you're not connected to the internet. Make sure that the connection is working and try again.</source>
        <translation>Se ha producido un problema con la descarga porque parece que no está conectado a Internet. Compruebe que la conexión funciona y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Let's get %1 on your computer!</source>
        <comment>%1 = name of the product</comment>
        <translation>¡Instale %1 en su equipo!</translation>
    </message>
    <message>
        <source>Let's start installing %1.</source>
        <comment>%1 = name of the product</comment>
        <translation>Empecemos a instalar %1.</translation>
    </message>
    <message>
        <source>Yes, absolutely (recommended)</source>
        <comment>Answer for question 'A newer version is available. Want it?'</comment>
        <translation>Sí, por supuesto (recomendado)</translation>
    </message>
    <message>
        <source>No. Install the current version</source>
        <comment>Answer for question 'A newer version is available. Want it?'</comment>
        <translation>No. Instalar la versión actual</translation>
    </message>
    <message>
        <source>Download size: %1 MB</source>
        <translation>Tamaño de la descarga: %1 MB</translation>
    </message>
    <message>
        <source>Select your language</source>
        <comment>Text on top of the language selection list view.</comment>
        <translation>Seleccione su idioma</translation>
    </message>
    <message>
        <source>Checking for the latest version...</source>
        <translation>Buscando la versión más reciente...</translation>
    </message>
    <message>
        <source>Just checking you have the latest version...</source>
        <translation>Comprobando que tiene la versión más reciente...</translation>
    </message>
    <message>
        <source>You are installing the latest version (%1) with the best features and performance.</source>
        <comment>%1 the version being installed</comment>
        <translation>Está instalando la versión más reciente (%1), con las mejores funciones y el mejor rendimiento.</translation>
    </message>
    <message>
        <source>You already have the latest version of %2 (%1) installed.</source>
        <comment>%1 the version being installed, %2 product name</comment>
        <translation>Ya tiene instalada la versión más reciente de %2 (%1).</translation>
    </message>
    <message>
        <source>A newer version is available. Want it?</source>
        <translation>Hay una versión más reciente disponible. ¿La quiere?</translation>
    </message>
    <message>
        <source>Mandatory updates must be downloaded before continuing with the installation.</source>
        <translation>Las actualizaciones obligatorias deben descargarse antes de continuar con la instalación.</translation>
    </message>
    <message>
        <source>To download the latest version of %1 from the web, just click %2.</source>
        <comment>%1= name of the product, %2 = 'Download' button</comment>
        <translation>Para descargar la versión más reciente de %1 desde la Web, haga clic en %2.</translation>
    </message>
    <message>
        <source>To download the latest version of %2 (%1) from the web, just click %3.</source>
        <comment>%1 = the version, %2 = Name of the product, %3 = 'Download' button</comment>
        <translation>Para descargar la versión más reciente de %2 (%1) desde la Web, haga clic en %3.</translation>
    </message>
    <message>
        <source>Not connected to the internet</source>
        <translation>Sin conexión a Internet</translation>
    </message>
    <message>
        <source>Brelt Installer needs to download files from the internet before it can continue, but it could not connect to the internet. Check your internet connection and try again.</source>
        <translation>Brelt Installer necesita descargar archivos de Internet para poder continuar, pero no ha podido conectarse a Internet. Compruebe la conexión a Internet y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>button text when user has selected to download new version</comment>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Couldn't check for a newer version, because the update server could not be reached. Check your internet connection and click Retry, or click Install to install this version.</source>
        <translation>No se ha podido buscar una versión más reciente porque no se ha podido acceder al servidor de actualizaciones. Compruebe la conexión a Internet y haga clic en Reintentar, o haga clic en Instalar para instalar esta versión.</translation>
    </message>
    <message>
        <source>Couldn't check for a newer version, because the answer from the update server can't be used. Click Retry to try again, or click Install to install this version.</source>
        <translation>No se ha podido buscar una versión más reciente porque la respuesta del servidor de actualizaciones no se puede usar. Haga clic en Reintentar para volver a intentarlo, o haga clic en Instalar para instalar esta versión.</translation>
    </message>
    <message>
        <source>Couldn't check for the latest version</source>
        <translation>No se ha podido buscar la versión más reciente</translation>
    </message>
    <message>
        <source>The answer from the update server can't be used. Please try again later.</source>
        <translation>La respuesta del servidor de actualizaciones no se puede usar. Vuelva a intentarlo más tarde.</translation>
    </message>
</context>
<context>
    <name>CRestartPage</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Before you can use the application, you must restart your computer.</source>
        <translation>Antes de poder usar la aplicación, debe reiniciar el equipo.</translation>
    </message>
    <message>
        <source>Yes, I want to restart my computer now (highly recommended).</source>
        <translation>Sí, quiero reiniciar el equipo ahora (muy recomendado).</translation>
    </message>
    <message>
        <source>No, I will restart my computer later.</source>
        <translation>No, reiniciaré el equipo más tarde.</translation>
    </message>
    <message>
        <source>Click Finish to close the installer and restart your computer. %1 will open automatically once you're back.</source>
        <comment>%1 = product name which is started after restart</comment>
        <translation>Haga clic en Finalizar para cerrar el instalador y reiniciar el equipo. %1 se abrirá automáticamente cuando vuelva.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Click Finish to close the installer and restart your computer.</source>
        <translation>Haga clic en Finalizar para cerrar el instalador y reiniciar el equipo.</translation>
    </message>
    <message>
        <source>Click Finish to close the installer without restarting your computer.</source>
        <translation>Haga clic en Finalizar para cerrar el instalador sin reiniciar el equipo.</translation>
    </message>
    <message>
        <source>Click Finish to close the installer without restarting your computer. Restart it before you use %1.</source>
        <comment>%1 = product name which can be used after the restart</comment>
        <translation>Haga clic en Finalizar para cerrar el instalador sin reiniciar el equipo. Reinícielo antes de usar %1.</translation>
    </message>
</context>
<context>
    <name>CSelectionWidget</name>
    <message>
        <source>Total download size %1MB</source>
        <comment>%1 = Download size in megabytes</comment>
        <translation>Tamaño total de la descarga: %1 MB</translation>
    </message>
    <message>
        <source>Download and install the latest version (highly recommended)</source>
        <translation>Descargar e instalar la versión más reciente (muy recomendado)</translation>
    </message>
    <message>
        <source>Mandatory updates must be downloaded before continuing with the installation.</source>
        <translation>Las actualizaciones obligatorias deben descargarse antes de continuar con la instalación.</translation>
    </message>
    <message>
        <source>Downloading updates, about %1 minutes left.</source>
        <translation>Descargando actualizaciones, quedan unos %1 minutos.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Descarga completada.</translation>
    </message>
    <message>
        <source>Updates waiting to be downloaded.</source>
        <translation>Actualizaciones pendientes de descarga.</translation>
    </message>
</context>
<context>
    <name>LicenceText</name>
    <message>
        <source>the disk did not take the whole text</source>
        <translation>el disco no ha admitido todo el texto</translation>
    </message>
    <message>
        <source>Save as text file</source>
        <translation>Guardar como archivo de texto</translation>
    </message>
    <message>
        <source>The licence agreement could not be saved to %1: %2</source>
        <comment>%1 = file name, %2 = reason given by the system</comment>
        <translation>No se ha podido guardar el contrato de licencia en %1: %2</translation>
    </message>
    <message>
        <source>The licence agreement cannot be shown here: its file is larger than %1 MB.</source>
        <comment>%1 = the largest size shown, in megabytes</comment>
        <translation>El contrato de licencia no se puede mostrar aquí: su archivo supera los %1 MB.</translation>
    </message>
    <message>
        <source>The licence agreement could not be read.</source>
        <translation>No se ha podido leer el contrato de licencia.</translation>
    </message>
    <message>
        <source>The licence agreement could not be found.</source>
        <translation>No se encontró el contrato de licencia.</translation>
    </message>
</context>
<context>
    <name>Link text</name>
    <message>
        <source>Need more help?</source>
        <comment>Link to help topic.</comment>
        <translation>¿Necesita más ayuda?</translation>
    </message>
</context>
<context>
    <name>Dialog caption</name>
    <message>
        <source>Close</source>
        <comment>Tooltip/menu item for the close button in the caption</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Minimise</source>
        <comment>Tooltip/menu item for the minimize button in the caption</comment>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximise</source>
        <comment>Tooltip/menu item for the maximize button in the caption</comment>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <comment>Tooltip/menu item for the restore button in the caption</comment>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Move</source>
        <comment>Menu item for the moving the window in the system menu</comment>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Resize</source>
        <comment>Menu item for the resizing the window in the system menu</comment>
        <translation>Cambiar tamaño</translation>
    </message>
</context>
<context>
    <name>Mainframe window</name>
    <message>
        <source>%1 for operators</source>
        <comment>Window title postfix (or prefix) of operator builds, e.g. &quot;Brelt Dorod 1.2 for operators&quot;.</comment>
        <translation>%1 para operadores</translation>
    </message>
</context>
<context>
    <name>Label text</name>
    <message>
        <source>Improvement initiative</source>
        <comment>Title of the CDC Details dialog.</comment>
        <translation>Iniciativa de mejora</translation>
    </message>
    <message>
        <source>By taking part in Brelt's improvement initiative you're helping us to make our products and services better for everyone. With your agreement Brelt Dorod will automatically collect diagnostic information about your computer and connected Brelt devices.</source>
        <comment>First paragraph in the details dialog</comment>
        <translation>Al participar en la iniciativa de mejora de Brelt, nos ayuda a mejorar nuestros productos y servicios para todos. Con su consentimiento, Brelt Dorod recopilará automáticamente información de diagnóstico sobre el equipo y los dispositivos Brelt conectados.</translation>
    </message>
    <message>
        <source>This information is for statistical purposes and does not contain your contact details. It includes, for example, details about your operating system, Brelt device models and serial numbers, hardware and software versions, error statistics and connection types. We may also collect information about your use of certain Brelt Dorod features.</source>
        <comment>Second paragraph in the details dialog.</comment>
        <translation>Esta información tiene fines estadísticos y no incluye sus datos de contacto. Incluye, por ejemplo, detalles sobre el sistema operativo, modelos y números de serie de los dispositivos Brelt, versiones de hardware y software, estadísticas de errores y tipos de conexión. También podemos recopilar información sobre el uso que hace de determinadas funciones de Brelt Dorod.</translation>
    </message>
    <message>
        <source>The data will be transferred to Brelt in an encrypted format and used to improve Brelt products and services in accordance with the %1</source>
        <comment>Third paragraph in the details dialog. %1 is replaced by a hyperlink (https://www.brelt.com/privacy).</comment>
        <translation>Los datos se transferirán a Brelt cifrados y se utilizarán para mejorar los productos y servicios de Brelt de acuerdo con la %1</translation>
    </message>
    <message>
        <source>If at any time you change your mind about participating you can opt out via the Tools menu. From there, go to Options &gt; General &gt; Privacy.</source>
        <comment>Fourth paragraph in the details dialog.</comment>
        <translation>Si en algún momento cambia de opinión, puede dejar de participar desde el menú Herramientas, en Opciones &gt; General &gt; Privacidad.</translation>
    </message>
    <message>
        <source>Brelt Privacy Policy</source>
        <comment>Privacy policy link in the details dialog. Will be surrounded by HTML tags and embedded to the third paragraph.</comment>
        <translation>Política de privacidad de Brelt</translation>
    </message>
</context>
<context>
    <name>CInfoMessageBox</name>
    <message>
        <source>Show details</source>
        <translation>Mostrar detalles</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Ocultar detalles</translation>
    </message>
</context>
<context>
    <name>CInfoMessageBoxDlgClass</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
