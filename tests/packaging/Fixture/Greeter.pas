unit Greeter;

interface

function Greeting(const Name: string): string;

implementation

function Greeting(const Name: string): string;
begin
  { A comment, a string and keywords for the highlighter. }
  Result := 'Hello, ' + Name;
end;

end.
