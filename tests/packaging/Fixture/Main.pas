unit Main;

interface

uses
  Classes, Forms, StdCtrls;

type
  TMainForm = class(TForm)
    Label1: TLabel;
  end;

var
  MainForm: TMainForm;

implementation

uses Greeter;

{$R *.dfm}

end.
