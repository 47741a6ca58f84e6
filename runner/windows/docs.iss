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

; The "docs" scheme brings the passkey page's callback back to Docs (Docs checks it again at every
; start). Another program's registration of the scheme is left alone.
[Registry]
Root: HKCU; Subkey: "Software\Classes\docs"; ValueType: string; ValueName: ""; ValueData: "URL:Docs"; Flags: uninsdeletekey; Check: EsquemaLibre
Root: HKCU; Subkey: "Software\Classes\docs"; ValueType: string; ValueName: "URL Protocol"; ValueData: ""; Check: EsquemaLibre
Root: HKCU; Subkey: "Software\Classes\docs\shell\open\command"; ValueType: string; ValueName: ""; ValueData: """{app}\Docs.exe"" ""%1"""; Check: EsquemaLibre

[Icons]
Name: "{autoprograms}\Docs"; Filename: "{app}\Docs.exe"
Name: "{autodesktop}\Docs"; Filename: "{app}\Docs.exe"; Tasks: escritorio

[Run]
Filename: "{app}\Docs.exe"; Description: "{cm:LaunchProgram,Docs}"; Flags: nowait postinstall skipifsilent

[Code]
// Whether the "docs" scheme is free or already starts a Docs.exe (this one, or a copy moved away).
function EsquemaLibre: Boolean;
var
  Orden: String;
begin
  if not RegQueryStringValue(HKCU, 'Software\Classes\docs\shell\open\command', '', Orden) or (Trim(Orden) = '') then
    Result := True
  else
    Result := (Pos('\docs.exe"', Lowercase(Orden)) > 0) or (Pos('\docs.exe ', Lowercase(Orden)) > 0);
  if not Result then
    Log('The docs scheme starts another program; left as it is: ' + Orden);
end;
