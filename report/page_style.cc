// The report page's style: the page no wider than its window (only a
// samples' table wider than its box scrolls, inside the box, with the lab
// number kept in view), and in print the run, each table in landscape with
// its header on every page, and each detail on a portrait page of its own.
#include "report/page_style.h"

// Holds one string of CSS laid out as base rules, then the samples' table, then the detail panel,
// with the print block last. Colours shared between rules are custom properties on the root, so
// one edit there recolours each rule that names them. Media queries add no specificity, so each
// narrow-window block has to follow the rules it changes, and the print block has to follow them
// all. An upright A4 sheet is itself narrower than 900px, so the narrow rules can match in print
// too, and the later print rules then decide the detail's grid.
const char PageStyle[] = R"CSS(
:root { --ink: #1a1a1a; --muted: #5b5b5b; --line: #d6d6d6; --head: #eef1f5; --mark: #e67313; --stop: #a4161a;
  --row: #fafbfc; --found: #ffe9cc; }
* { box-sizing: border-box; }
body { margin: 0 auto; max-width: 1800px; padding: 0 1.2rem 3rem; font: 14px/1.45 system-ui, "DejaVu Sans", sans-serif;
  color: var(--ink); background: #fff; }
header { border-bottom: 2px solid var(--ink); margin-bottom: 1rem; }
h1 { font-size: 1.6rem; margin: 1rem 0 0.2rem; }
h2 { font-size: 1.25rem; margin: 1.6rem 0 0.6rem; border-bottom: 1px solid var(--line); padding-bottom: 0.2rem;
  overflow-wrap: anywhere; }
h3 { font-size: 1.05rem; margin: 1.2rem 0 0.5rem; }
.run-line { color: var(--muted); margin: 0 0 0.6rem; }
table { border-collapse: collapse; font-variant-numeric: tabular-nums; }
th, td { padding: 0.2rem 0.4rem; border-bottom: 1px solid var(--line); text-align: left; }
th { background: var(--head); font-weight: 600; }
td.n, th.n { text-align: right; }
.wide { max-width: 100%; overflow-x: auto; }
table.run td { white-space: nowrap; }
table.run th { vertical-align: bottom; }
.stop, tr.stopped td { color: var(--stop); }
p.stop { font-weight: 600; border-left: 4px solid var(--stop); padding: 0.3rem 0.7rem; background: #fdf0f0; }
p.details-limit { border-left: 4px solid var(--mark); padding: 0.3rem 0.7rem; background: #fff6ec; }
.figures { display: grid; grid-template-columns: repeat(2, minmax(0, 1fr)); gap: 1rem 2rem; margin: 0.5rem 0;
  align-items: start; }
@media (max-width: 900px) { .figures { grid-template-columns: minmax(0, 1fr); } }
.diagrams { display: contents; }
figure { margin: 0; min-width: 0; }
figure svg { width: 100%; height: auto; display: block; }
figure a circle { cursor: pointer; }
figure a:hover circle, figure a:focus circle { stroke: #000; stroke-width: 1.5; }
figcaption { color: var(--muted); font-size: 0.9em; }
p.no-positions { color: var(--muted); border: 1px dashed var(--line); padding: 1rem; margin: 0; }
svg { font-family: "DejaVu Sans", sans-serif; }
svg.shared { position: absolute; }
svg text.keep { white-space: pre; }
.controls { display: flex; flex-wrap: wrap; gap: 0.4rem 1rem; align-items: center; margin: 0.3rem 0 0.5rem; }
.controls input[type=search] { font: inherit; padding: 0.25rem 0.5rem; width: 22rem; max-width: 100%; }
.controls fieldset { border: 1px solid var(--line); padding: 0.15rem 0.6rem; margin: 0; display: flex;
  flex-wrap: wrap; gap: 0.2rem 0.8rem; }
.controls legend { font-size: 0.85em; color: var(--muted); padding: 0 0.2rem; }
.controls label { white-space: nowrap; }
.shown { color: var(--muted); }
.table-box { max-height: 75vh; overflow: auto; border: 1px solid var(--line); max-width: 100%; }
table.samples { font-size: 13px; table-layout: fixed; }
table.samples th { position: sticky; top: 0; z-index: 2; cursor: pointer; user-select: none; vertical-align: bottom;
  overflow-wrap: break-word; }
table.samples th:hover { background: #dfe5ee; }
table.samples td { white-space: nowrap; overflow: hidden; text-overflow: ellipsis; height: 1.7rem; }
.chart-note { color: var(--muted); font-size: 0.9em; margin: 0.2rem 0; }
table.samples th:first-child, table.samples td:first-child { position: sticky; left: 0; z-index: 1;
  background: #fff; box-shadow: inset -1px 0 0 var(--line); }
table.samples th:first-child { z-index: 3; background: var(--head); }
table.samples tbody tr.row:nth-child(even) td { background: var(--row); }
table.samples tbody tr.row { cursor: pointer; }
table.samples tbody tr.row.plain { cursor: default; }
table.samples tbody tr.row:hover td { background: #fff4e0; }
table.samples tbody tr.found td { background: var(--found); box-shadow: inset 0 2px 0 var(--mark), inset 0 -2px 0 var(--mark); }
table.samples tr.spacer td { padding: 0; border: 0; height: auto; }
th[aria-sort="ascending"]::after { content: " \25B2"; font-size: 0.75em; }
th[aria-sort="descending"]::after { content: " \25BC"; font-size: 0.75em; }
table.rejected th { cursor: pointer; }
td.revised { font-weight: 600; }
td.recorded { color: var(--muted); text-decoration: line-through; }
.differs { color: var(--mark); font-weight: 700; }
.warned { color: var(--mark); font-weight: 700; margin-left: 0.3em; }
.detail { position: fixed; inset: 3vh 3vw; z-index: 10; overflow: auto; background: #fff; border: 1px solid #999;
  box-shadow: 0 0.5rem 2rem rgba(0,0,0,0.35); padding: 0.5rem 1.5rem 1.5rem; }
.detail .close { float: right; margin: 0.5rem 0; }
.detail .close a { text-decoration: none; font-weight: 600; }
.detail h3 { margin-top: 0.6rem; }
.detail-body { display: grid; grid-template-columns: minmax(0, 3fr) minmax(0, 2fr); gap: 0.5rem 2rem;
  align-items: start; grid-template-areas: "picture facts" "classes facts"; }
.detail-body > svg { grid-area: picture; width: 100%; max-width: 860px; height: auto; }
.detail-body > table.frequencies { grid-area: classes; }
.detail-body > .detail-facts { grid-area: facts; }
.detail table.facts caption { text-align: left; font-weight: 700; padding: 0.3rem 0; }
.detail table { font-size: 13px; margin-bottom: 0.6rem; }
.detail td, .detail th { padding: 0.1rem 0.4rem; }
.detail table.facts th { background: none; font-weight: 600; color: var(--muted); white-space: nowrap; }
table.frequencies tr.filled td { background: #fde7d2; }
table.frequencies tr.filled td:last-child { color: var(--mark); font-weight: 700; }
.warnings { color: var(--mark); }
.printed-details { display: none; }
@media (max-width: 900px) { .detail-body { grid-template-columns: minmax(0, 1fr);
  grid-template-areas: "picture" "classes" "facts"; } }
@page { margin: 10mm; }
@page landscape { size: landscape; }
@media print {
  body { max-width: none; padding: 0; font-size: 9pt; }
  .controls, .detail .close, noscript { display: none; }
  .table-box { max-height: none; overflow: visible; border: 0; page: landscape; }
  table.samples { table-layout: auto; width: 100% !important; font-size: 6.5pt; }
  table.samples col { width: auto !important; }
  table.samples thead { display: table-header-group; }
  table.samples th { position: static; white-space: normal; overflow-wrap: normal; padding: 0.1rem 0.15rem; }
  table.samples td { white-space: normal; overflow: visible; height: auto; padding: 0.05rem 0.15rem;
    overflow-wrap: break-word; }
  table.samples td.n, table.frequencies td { white-space: nowrap; }
  table.samples th:first-child, table.samples td:first-child { position: static; box-shadow: none; }
  table.samples tr { break-inside: avoid; }
  table.samples tbody tr.found td { box-shadow: none; background: none; }
  .figures { display: block; }
  figure { break-inside: avoid; max-width: 15cm; margin: 0 auto 0.5cm; }
  body > section.detail { display: none; }
  .printed-details { display: block; }
  .printed-details .detail { position: static; inset: auto; box-shadow: none; border: 0; padding: 0; overflow: visible;
    break-before: page; break-inside: avoid; page: auto; }
  .detail-body { grid-template-columns: auto auto; justify-content: start; grid-template-areas: "picture picture"
    "classes facts"; }
  .detail-body > svg { max-width: 16cm; }
  .detail table { font-size: 7.5pt; margin-bottom: 0.2cm; }
}
)CSS";
