object MainForm: TMainForm
  Caption = 'Hello'
  object Label1: TLabel
    Caption = 'Hello, World'
  end
end
