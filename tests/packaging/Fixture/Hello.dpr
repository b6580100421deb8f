program Hello;

uses
  Forms,
  Main in 'Main.pas' {MainForm},
  Greeter in 'Greeter.pas';

{$R *.res}

begin
  Application.Initialize;
  Application.CreateForm(TMainForm, MainForm);
  Application.Run;
end.
