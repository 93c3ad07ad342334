-- problemtools' and Polygon's LaTeX names a statement's sections with
-- \section*, and nothing goes into a table of contents.
function Header(header)
  if FORMAT:match("latex") then
    local inlines = {pandoc.RawInline("latex", "\\section*{")}
    for _, inline in ipairs(header.content) do
      table.insert(inlines, inline)
    end
    table.insert(inlines, pandoc.RawInline("latex", "}"))
    return pandoc.Plain(inlines)
  end
end
