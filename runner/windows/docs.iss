; The Windows installer of Docs (Inno Setup 6). scripts/empaquetar-windows.ps1 fills the folder it
; packs and passes: Carpeta (the deployed program), Icono (docs.ico), Version, Salida.
#ifndef Version
  #define Version "0.1.0"
#endif

[Setup]
AppId={{C2499BD9-912A-4AD0-ADAD-7D3F2F76E2B4}
AppName=Docs
AppVersion={#Version}
AppVerName=Docs {#Version}
AppPublisher=Ondrel
DefaultDirName={autopf}\Ondrel\Docs
DefaultGroupName=Docs
DisableProgramGroupPage=yes
PrivilegesRequiredOverridesAllowed=dialog
ArchitecturesAllowed=x64compatible
ArchitecturesInstallIn64BitMode=x64compatible
MinVersion=10.0
SetupIconFile={#Icono}
UninstallDisplayIcon={app}\Docs.exe
OutputDir={#Salida}
OutputBaseFilename=Docs-{#Version}-instalador
Compression=lzma2
SolidCompression=yes
WizardStyle=modern

[Languages]
Name: "en"; MessagesFile: "compiler:Default.isl"
Name: "es"; MessagesFile: "compiler:Languages\Spanish.isl"
Name: "pt"; MessagesFile: "compiler:Languages\Portuguese.isl"

[Tasks]
Name: "escritorio"; Description: "{cm:CreateDesktopIcon}"; Flags: unchecked

[Files]
Source: "{#Carpeta}\*"; DestDir: "{app}"; Flags: ignoreversion recursesubdirs createallsubdirs

[Icons]
Name: "{autoprograms}\Docs"; Filename: "{app}\Docs.exe"
Name: "{autodesktop}\Docs"; Filename: "{app}\Docs.exe"; Tasks: escritorio

[Run]
Filename: "{app}\Docs.exe"; Description: "{cm:LaunchProgram,Docs}"; Flags: nowait postinstall skipifsilent
