// The report page's style and script. The script sorts a table by the
// heading clicked (numbers as numbers, empty cells last), narrows the
// samples' rows to those holding the filter's text, and opens a sample's
// detail from its row; the detail also opens without it, as the target of
// the lab number's link.
#include "report/page_style.h"

const char PageStyle[] = R"CSS(
:root { --ink: #1a1a1a; --muted: #5b5b5b; --line: #d6d6d6; --head: #eef1f5; --mark: #e67313; --stop: #a4161a; }
* { box-sizing: border-box; }
body { margin: 0 auto; max-width: 1500px; padding: 0 1.5rem 3rem; font: 14px/1.45 system-ui, "DejaVu Sans", sans-serif; color: var(--ink); background: #fff; }
header { border-bottom: 2px solid var(--ink); margin-bottom: 1rem; }
h1 { font-size: 1.6rem; margin: 1rem 0 0.2rem; }
h2 { font-size: 1.25rem; margin: 1.6rem 0 0.6rem; border-bottom: 1px solid var(--line); padding-bottom: 0.2rem; }
h3 { font-size: 1.05rem; margin: 1.2rem 0 0.5rem; }
.run-line { color: var(--muted); margin: 0 0 0.6rem; }
table { border-collapse: collapse; font-variant-numeric: tabular-nums; }
table.samples { font-size: 13px; }
th, td { padding: 0.2rem 0.4rem; border-bottom: 1px solid var(--line); text-align: left; white-space: nowrap; }
th { background: var(--head); font-weight: 600; position: sticky; top: 0; z-index: 1; }
td.n { text-align: right; }
table.sortable th { cursor: pointer; user-select: none; }
table.sortable th:hover { background: #dfe5ee; }
th[aria-sort="ascending"]::after { content: " \25B2"; font-size: 0.75em; }
th[aria-sort="descending"]::after { content: " \25BC"; font-size: 0.75em; }
.table-box { max-height: 80vh; overflow: auto; border: 1px solid var(--line); }
table.samples tbody tr { cursor: pointer; }
table.samples tbody tr:nth-child(even) { background: #fafbfc; }
table.samples tbody tr:hover { background: #fff4e0; }
tr:target, tr.found { outline: 2px solid var(--mark); outline-offset: -2px; background: #ffe9cc !important; }
td.revised { font-weight: 600; }
td.recorded { color: var(--muted); text-decoration: line-through; }
.differs { color: var(--mark); font-weight: 700; }
.stop, tr.stopped td { color: var(--stop); }
p.stop { font-weight: 600; border-left: 4px solid var(--stop); padding: 0.3rem 0.7rem; background: #fdf0f0; }
.filter input { font: inherit; padding: 0.25rem 0.5rem; width: 22rem; max-width: 70vw; }
.shown { color: var(--muted); margin-left: 0.6rem; }
figure.ternary { margin: 0.5rem 0; }
figure.ternary svg { width: 100%; max-width: 680px; height: auto; display: block; }
figure.ternary a circle { cursor: pointer; }
figure.ternary a:hover circle, figure.ternary a:focus circle { stroke: #000; stroke-width: 1.5; }
figcaption { color: var(--muted); font-size: 0.9em; }
svg.shared { position: absolute; }
.detail { display: none; }
.detail:target { display: block; position: fixed; inset: 4vh 4vw; z-index: 10; overflow: auto; background: #fff;
  border: 1px solid #999; box-shadow: 0 0.5rem 2rem rgba(0,0,0,0.35); padding: 0.5rem 1.5rem 1.5rem; }
.detail .close { float: right; margin: 0.5rem 0; }
.detail .close a { text-decoration: none; font-weight: 600; }
.detail h3 { margin-top: 0.6rem; }
svg.distribution { width: 100%; max-width: 760px; height: auto; display: block; }
svg { font-family: "DejaVu Sans", sans-serif; }
table.frequencies { margin-top: 0.5rem; }
table.frequencies tr.filled td { background: #fde7d2; }
table.frequencies tr.filled td:last-child { color: var(--mark); font-weight: 700; }
@media print {
  body { max-width: none; padding: 0; font-size: 10pt; }
  .filter, .detail .close { display: none; }
  .table-box { max-height: none; overflow: visible; border: 0; }
  th { position: static; }
  tr:target { outline: 0; }
  table.samples tbody tr[hidden] { display: table-row; }
  figure.ternary { break-inside: avoid; }
  .detail, .detail:target { display: block; position: static; box-shadow: none; border: 0; padding: 0;
    break-before: page; break-inside: avoid; }
  svg.distribution { max-width: 17cm; }
}
)CSS";

const char PageScript[] = R"JS(
(function () {
  'use strict';
  function key(row, column, number) {
    var text = row.cells[column].textContent.trim();
    if (!number) return text.toLowerCase();
    var value = parseFloat(text);
    return isNaN(value) ? null : value;
  }
  function sortBy(table, column, heading) {
    var number = heading.getAttribute('data-type') === 'number';
    var ascending = heading.getAttribute('aria-sort') !== 'ascending';
    Array.prototype.forEach.call(heading.parentNode.cells, function (th) { th.removeAttribute('aria-sort'); });
    heading.setAttribute('aria-sort', ascending ? 'ascending' : 'descending');
    var body = table.tBodies[0];
    var keyed = Array.prototype.map.call(body.rows, function (row, k) {
      return { row: row, value: key(row, column, number), k: k };
    });
    keyed.sort(function (a, b) {
      if (a.value === b.value) return a.k - b.k;
      if (a.value === null) return 1;
      if (b.value === null) return -1;
      var order = number ? a.value - b.value : a.value.localeCompare(b.value);
      return (ascending ? order : -order) || a.k - b.k;
    });
    var rows = document.createDocumentFragment();
    keyed.forEach(function (entry) { rows.appendChild(entry.row); });
    body.appendChild(rows);
  }
  Array.prototype.forEach.call(document.querySelectorAll('table.sortable'), function (table) {
    Array.prototype.forEach.call(table.tHead.rows[0].cells, function (heading, column) {
      heading.addEventListener('click', function () { sortBy(table, column, heading); });
      heading.addEventListener('keydown', function (event) {
        if (event.key === 'Enter' || event.key === ' ') { event.preventDefault(); sortBy(table, column, heading); }
      });
    });
  });
  function narrow(input) {
    var table = document.getElementById(input.getAttribute('data-table'));
    var words = input.value.trim().toLowerCase();
    var rows = table.tBodies[0].rows, shown = 0;
    for (var k = 0; k < rows.length; ++k) {
      var row = rows[k];
      if (row.searchText === undefined) row.searchText = row.textContent.toLowerCase();
      var hit = words === '' || row.searchText.indexOf(words) >= 0;
      row.hidden = !hit;
      if (hit) ++shown;
    }
    var count = document.getElementById(table.id.replace('samples-', 'shown-'));
    if (count) count.textContent = shown + ' of ' + rows.length + ' samples';
  }
  var filters = document.querySelectorAll('input.filter');
  Array.prototype.forEach.call(filters, function (input) {
    input.addEventListener('input', function () { narrow(input); });
  });
  // A detail's picture and table are held as text until it is opened.
  function openDetail(detail) {
    var held = detail && detail.querySelector('script.held');
    if (!held) return;
    held.insertAdjacentHTML('afterend', held.textContent);
    held.parentNode.removeChild(held);
  }
  function openAllDetails() { Array.prototype.forEach.call(document.querySelectorAll('section.detail'), openDetail); }
  function openTargetDetail() {
    var target = location.hash && document.getElementById(decodeURIComponent(location.hash.slice(1)));
    if (target && target.classList.contains('detail')) openDetail(target);
  }
  window.addEventListener('beforeprint', openAllDetails);
  var printing = window.matchMedia ? window.matchMedia('print') : null;
  if (printing && printing.addEventListener) {
    printing.addEventListener('change', function (event) { if (event.matches) openAllDetails(); });
  }
  window.addEventListener('hashchange', openTargetDetail);
  openTargetDetail();
  Array.prototype.forEach.call(document.querySelectorAll('table.samples tbody'), function (body) {
    body.addEventListener('click', function (event) {
      var link = event.target.closest('a');
      if (link && link.hash) openDetail(document.getElementById(decodeURIComponent(link.hash.slice(1))));
      if (link) return;
      var row = event.target.closest('tr');
      if (!row || !row.getAttribute('data-detail')) return;
      openDetail(document.getElementById(row.getAttribute('data-detail')));
      location.hash = row.getAttribute('data-detail');
    });
  });
  // A dot of the triangle leads to its row: a row the filter hides is shown.
  function showTarget() {
    var target = location.hash && document.getElementById(decodeURIComponent(location.hash.slice(1)));
    if (!target || target.tagName !== 'TR' || !target.hidden) return;
    Array.prototype.forEach.call(filters, function (input) {
      if (input.value !== '') { input.value = ''; narrow(input); }
    });
    target.scrollIntoView({ block: 'center' });
  }
  window.addEventListener('hashchange', showTarget);
  document.addEventListener('keydown', function (event) {
    if (event.key !== 'Escape' || !location.hash) return;
    var open = document.getElementById(location.hash.slice(1));
    if (open && open.classList.contains('detail')) location.hash = open.querySelector('.close a').getAttribute('href');
  });
})();
)JS";
