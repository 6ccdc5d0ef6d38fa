// The report page's script: it draws each section from its data (the
// samples' table, kept as data and drawn as the reader scrolls; the station
// map; the chart of graphic mean against sorting; the rejected list), sorts
// and filters the table, shows or hides its column groups with the choice
// kept in the address's fragment (#view=...), opens a sample's detail (its
// distribution picture drawn as AddDistributionRecord draws it, over the
// shared frame), and lays every shown row and detail out for print.
#include "report/page_style.h"

// Turns each section's JSON into a section object whose array items become rows and whose object
// items become entries, then keeps table, charts and details in step with it. Field places come by
// name from the page constants. Sorting sets section.order, arrange filters that into
// section.shown, and drawRows builds only the rows near the scroll position; drawHead must run
// first, since it sets the section.columns they use. Sort keys, search texts and widths are
// cached, so rows must not change after loading. Links and row clicks change only the address, and
// follow then opens the detail or finds the row.
const char PageScript[] = R"JS(
(function () {
  'use strict';
  if (performance.mark) performance.mark('script started');
  var SVG = 'http://www.w3.org/2000/svg';
  var C = JSON.parse(document.getElementById('page-constants').textContent);
  var F = {}, D = {};
  C.rowFields.forEach(function (name, k) { F[name] = k; });
  C.detailFields.forEach(function (name, k) { D[name] = k; });
  var P = C.picture;
  var groupIds = C.groups.map(function (g) { return g.id; });
  var sections = [];

  // ---- Small helpers ----
  function el(tag, className, text) {
    var e = document.createElement(tag);
    if (className) e.className = className;
    if (text !== undefined && text !== null) e.textContent = text;
    return e;
  }
  function svgEl(tag, attributes) {
    var e = document.createElementNS(SVG, tag);
    for (var name in attributes) e.setAttribute(name, attributes[name]);
    return e;
  }
  function svgText(parent, x, y, text, size, fill, anchor, bold) {
    var t = svgEl('text', { x: x.toFixed(2), y: y.toFixed(2), 'font-size': size, fill: fill });
    if (anchor) t.setAttribute('text-anchor', anchor);
    if (bold) t.setAttribute('font-weight', 'bold');
    t.setAttribute('class', 'keep');
    t.textContent = text;
    parent.appendChild(t);
    return t;
  }
  function fixed(value) { return value === null || value === undefined ? '' : value.toFixed(2); }
  function grouped(n) { return String(n).replace(/\B(?=(\d{3})+(?!\d))/g, ','); }
  // A text of the file as a number: the whole text, not a prefix of it.
  function fieldNumber(text) {
    if (typeof text !== 'string' || text.trim() === '') return NaN;
    return Number(text);
  }
  function termOf(table, place) { return place === null || place === undefined ? '' : C.terms[table][place][1]; }
  function className(code) { return C.classNames[code] || ''; }

  // ---- The address: an anchor (sS, sS-rR, sS-dR) and the view beside it ----
  var view = groupIds.slice();
  function parseHash() {
    var parts = decodeURIComponent(location.hash.replace(/^#/, '')).split('&');
    var anchor = '', shown = null;
    parts.forEach(function (part) {
      if (part.indexOf('view=') === 0) {
        shown = part.slice(5).split(',').filter(function (id) { return groupIds.indexOf(id) >= 0; });
      } else if (part) {
        anchor = part;
      }
    });
    return { anchor: anchor, view: shown };
  }
  function viewPart() { return view.length === groupIds.length ? '' : 'view=' + view.join(','); }
  function hashOf(anchor) {
    var parts = [];
    if (anchor) parts.push(anchor);
    if (viewPart()) parts.push(viewPart());
    return parts.length ? '#' + parts.join('&') : '';
  }
  function keepViewInAddress(anchor) {
    var wanted = hashOf(anchor);
    if (location.hash !== wanted) history.replaceState(null, '', wanted || location.pathname + location.search);
  }

  // ---- A section's rows: the values each column shows and sorts by ----
  function cellText(column, row) {
    var value = row[column.field];
    switch (column.shown) {
      case 'number': return fixed(value);
      case 'class': return className(value);
      case 'texturalGroup': return value === null ? '' : C.texturalGroups[value];
      case 'term': return termOf(column.terms, value);
      default: return value;
    }
  }
  function sortKeys(section, k) {
    if (section.keys[k]) return section.keys[k];
    var column = C.columns[k], rows = section.rows, keys;
    if (column.shown === 'number' || column.shown === 'fieldNumber') {
      keys = new Float64Array(rows.length);
      for (var r = 0; r < rows.length; ++r) {
        var value = rows[r][column.field];
        keys[r] = column.shown === 'number' ? (value === null ? NaN : value) : fieldNumber(value);
      }
    } else {
      keys = rows.map(function (row) { return cellText(column, row).toLowerCase(); });
    }
    section.keys[k] = keys;
    return keys;
  }
  function searchText(section) {
    if (section.search) return section.search;
    section.search = section.rows.map(function (row) {
      return C.columns.map(function (column) { return cellText(column, row); }).join(' ').toLowerCase();
    });
    return section.search;
  }
  // The rows in the order sorted, those holding the filter's text.
  function arrange(section) {
    var n = section.rows.length, order = section.order;
    var words = section.filter.trim().toLowerCase();
    if (!words) { section.shown = order; return; }
    var search = searchText(section), shown = [];
    for (var k = 0; k < n; ++k) if (search[order[k]].indexOf(words) >= 0) shown.push(order[k]);
    section.shown = shown;
  }
  function sortBy(section, k) {
    var ascending = !(section.sortColumn === k && section.ascending);
    var keys = sortKeys(section, k), number = keys instanceof Float64Array, n = section.rows.length;
    var order = new Array(n);
    for (var r = 0; r < n; ++r) order[r] = r;
    var sign = ascending ? 1 : -1;
    order.sort(function (a, b) {
      var x = keys[a], y = keys[b];
      if (number) {
        var xe = x !== x, ye = y !== y;  // empty cells last, either way
        if (xe || ye) return xe === ye ? a - b : xe ? 1 : -1;
        return x === y ? a - b : sign * (x - y);
      }
      if (x === '' || y === '') return x === y ? a - b : x === '' ? 1 : -1;
      var c = x < y ? -1 : x > y ? 1 : 0;
      return c === 0 ? a - b : sign * c;
    });
    section.order = order;
    section.sortColumn = k;
    section.ascending = ascending;
    arrange(section);
    // The heading is drawn anew: a reader at the keyboard keeps its place.
    var focused = document.activeElement && document.activeElement.closest &&
                  document.activeElement.closest('#' + section.table.id + ' th');
    drawHead(section);
    if (focused) section.table.tHead.rows[0].cells[section.columns.indexOf(k)].focus();
    section.box.scrollTop = 0;
    drawRows(section, true);
  }

  // ---- The samples' table, drawn as the reader scrolls ----
  function shownColumns() {
    var columns = [];
    C.columns.forEach(function (column, k) {
      if (!column.group || view.indexOf(column.group) >= 0) columns.push(k);
    });
    return columns;
  }
  function rowAnchor(section, r) { return 's' + section.number + '-r' + (r + 1); }
  function detailAnchor(section, r) { return 's' + section.number + '-d' + (r + 1); }
  function hasDetail(row) { return row.length > F.detail; }

  function makeCell(section, r, k) {
    var column = C.columns[k], row = section.rows[r], td = document.createElement('td');
    var text = cellText(column, row);
    if (column.field === F.lab) {
      if (hasDetail(row)) {
        var a = el('a', 'open', text);
        a.href = hashOf(detailAnchor(section, r));
        td.appendChild(a);
      } else {
        td.textContent = text;
      }
      if (row[F.warnings]) {
        var mark = el('span', 'warned', '\u26A0');
        mark.title = warningWords(row).join('; ');
        td.appendChild(mark);
      }
    } else if (column.shown === 'class' && row[F.recorded]) {
      td.className = 'revised';
      td.textContent = text + ' ';
      var differs = el('span', 'differs', '\u2260');
      differs.title = 'differs from the recorded class';
      td.appendChild(differs);
    } else {
      td.textContent = text;
      if (column.field === F.recorded) td.className = 'recorded';
      else if (column.shown === 'number' || column.shown === 'fieldNumber') td.className = 'n';
    }
    if (text.length > 12) td.title = text;
    return td;
  }
  function makeRow(section, r, columns) {
    var tr = document.createElement('tr'), row = section.rows[r];
    tr.className = hasDetail(row) ? 'row' : 'row plain';
    tr.id = rowAnchor(section, r);
    tr.setAttribute('data-row', r);
    if (section.found === r) tr.className += ' found';
    for (var c = 0; c < columns.length; ++c) tr.appendChild(makeCell(section, r, columns[c]));
    return tr;
  }
  // The widths of the shown columns, measured once over their longest texts.
  var measure = null;
  function textWidth(text, bold) {
    if (!measure) measure = document.createElement('canvas').getContext('2d');
    measure.font = (bold ? '600 ' : '') + '13px system-ui, "DejaVu Sans", sans-serif';
    return measure.measureText(text).width;
  }
  function columnWidth(section, k) {
    if (section.widths[k]) return section.widths[k];
    var column = C.columns[k], rows = section.rows, longest = [], n = Math.min(rows.length, 20000);
    // The few longest texts by their count of characters, then measured.
    for (var r = 0; r < n; ++r) {
      var text = cellText(column, rows[r]);
      if (longest.length < 4 || text.length > longest[3].length) {
        longest.push(text);
        longest.sort(function (a, b) { return b.length - a.length; });
        if (longest.length > 4) longest.pop();
      }
    }
    var width = 0;
    longest.forEach(function (text) { width = Math.max(width, textWidth(text, false)); });
    if (column.field === F.lab) width += 18;
    if (column.shown === 'class') width += 14;
    // The heading wraps at its blanks: its longest word must fit.
    column.heading.split(' ').forEach(function (word) { width = Math.max(width, textWidth(word + ' \u25B2', true)); });
    // A long text is cut to fit, shown whole on hover.
    if (column.shown !== 'number' && column.shown !== 'fieldNumber') width = Math.min(width, 170);
    section.widths[k] = Math.ceil(width) + 14;
    return section.widths[k];
  }
  function drawHead(section) {
    var columns = shownColumns(), table = section.table;
    var colgroup = el('colgroup'), tr = el('tr'), total = 0;
    columns.forEach(function (k) {
      var col = el('col'), width = columnWidth(section, k);
      col.style.width = width + 'px';
      total += width;
      colgroup.appendChild(col);
      var column = C.columns[k], th = el('th', column.shown === 'number' || column.shown === 'fieldNumber' ? 'n' : '',
                                        column.heading);
      th.tabIndex = 0;
      th.setAttribute('data-column', k);
      if (section.sortColumn === k) th.setAttribute('aria-sort', section.ascending ? 'ascending' : 'descending');
      tr.appendChild(th);
    });
    table.style.width = total + 'px';
    if (table.tHead) table.removeChild(table.tHead);
    var old = table.querySelector('colgroup');
    if (old) table.removeChild(old);
    var thead = el('thead');
    thead.appendChild(tr);
    table.insertBefore(thead, table.tBodies[0]);
    table.insertBefore(colgroup, thead);
    section.columns = columns;
  }
  function spacer(section, height) {
    var tr = el('tr', 'spacer'), td = el('td');
    td.colSpan = section.columns.length;
    td.style.height = height + 'px';
    tr.appendChild(td);
    return tr;
  }
  // The rows in view and a few around them, with spacers for the others.
  function drawRows(section, force) {
    var shown = section.shown, n = shown.length, body = section.body;
    var rowHeight = section.rowHeight || 28;
    var first = 0, last = n;
    if (!section.printing) {
      // The box is never taller than the window, but may be shorter while
      // it holds few rows: the window's height covers it either way.
      var top = section.box.scrollTop, height = Math.max(section.box.clientHeight, window.innerHeight || 0, 600);
      first = Math.max(0, Math.floor(top / rowHeight) - 15);
      last = Math.min(n, Math.ceil((top + height) / rowHeight) + 15);
    }
    if (!force && first === section.first && last === section.last) return;
    section.first = first;
    section.last = last;
    var rows = document.createDocumentFragment();
    rows.appendChild(spacer(section, first * rowHeight));
    for (var k = first; k < last; ++k) rows.appendChild(makeRow(section, shown[k], section.columns));
    rows.appendChild(spacer(section, (n - last) * rowHeight));
    body.textContent = '';
    body.appendChild(rows);
    if (!section.rowHeight && last > first) {
      var measured = body.rows[1].getBoundingClientRect().height;
      if (measured > 0 && Math.abs(measured - rowHeight) > 0.5) {
        section.rowHeight = measured;
        drawRows(section, true);
        return;
      }
      section.rowHeight = rowHeight;
    }
    section.count.textContent = grouped(n) + ' of ' + grouped(section.rows.length) + ' samples';
  }
  function scheduleRows(section) {
    if (section.pending) return;
    section.pending = true;
    requestAnimationFrame(function () { section.pending = false; drawRows(section, false); });
  }
  function setFilter(section, text) {
    section.filter = text;
    arrange(section);
    section.box.scrollTop = 0;
    drawRows(section, true);
  }

  // ---- The view: which column groups are shown ----
  function applyView() {
    sections.forEach(function (section) {
      section.groupBoxes.forEach(function (box) { box.checked = view.indexOf(box.value) >= 0; });
      if (!section.table) return;
      drawHead(section);
      drawRows(section, true);
    });
  }
  function toggleGroup(id, on) {
    var shown = groupIds.filter(function (g) { return g === id ? on : view.indexOf(g) >= 0; });
    view = shown;
    applyView();
    keepViewInAddress(parseHash().anchor);
  }

  function buildControls(section) {
    var controls = el('div', 'controls');
    var label = el('label', '', 'Filter ');
    var input = el('input');
    input.type = 'search';
    input.className = 'filter';
    input.placeholder = 'any text: a lab number, a class, 41.9';
    input.setAttribute('data-section', section.number);
    label.appendChild(input);
    controls.appendChild(label);
    section.count = el('span', 'shown');
    section.count.id = 'shown-' + section.number;
    controls.appendChild(section.count);
    var groups = el('fieldset', 'groups');
    groups.appendChild(el('legend', '', 'Columns'));
    section.groupBoxes = [];
    C.groups.forEach(function (group) {
      var box = el('input'), wrap = el('label');
      box.type = 'checkbox';
      box.value = group.id;
      box.checked = view.indexOf(group.id) >= 0;
      box.addEventListener('change', function () { toggleGroup(group.id, box.checked); });
      wrap.appendChild(box);
      wrap.appendChild(document.createTextNode(' ' + group.title));
      groups.appendChild(wrap);
      section.groupBoxes.push(box);
    });
    controls.appendChild(groups);
    var pending = 0;
    input.addEventListener('input', function () {
      if (pending) return;
      pending = requestAnimationFrame(function () { pending = 0; setFilter(section, input.value); });
    });
    section.input = input;
    return controls;
  }
  function buildTable(section) {
    var box = el('div', 'table-box'), table = el('table', 'samples'), body = el('tbody');
    table.id = 'samples-' + section.number;
    table.appendChild(body);
    box.appendChild(table);
    section.box = box;
    section.table = table;
    section.body = body;
    box.addEventListener('scroll', function () { scheduleRows(section); });
    table.addEventListener('click', function (event) {
      var th = event.target.closest('th');
      if (th) { sortBy(section, Number(th.getAttribute('data-column'))); return; }
      if (event.target.closest('a')) return;
      var tr = event.target.closest('tr.row');
      if (!tr) return;
      var r = Number(tr.getAttribute('data-row'));
      if (hasDetail(section.rows[r])) location.hash = hashOf(detailAnchor(section, r));
    });
    table.addEventListener('keydown', function (event) {
      var th = event.target.closest('th');
      if (th && (event.key === 'Enter' || event.key === ' ')) {
        event.preventDefault();
        sortBy(section, Number(th.getAttribute('data-column')));
      }
    });
    return box;
  }

  // ---- The rejected, stopped and skipped records ----
  function buildEntries(section) {
    var wrap = el('div', 'entries');
    var entries = section.entries;
    wrap.appendChild(el('h3', '', 'Rejected, stopped and skipped records (' + entries.length + ')'));
    if (entries.length === 0) {
      var none = el('p', 'none', 'None.');
      none.id = 'rejected-' + section.number;
      wrap.appendChild(none);
      return wrap;
    }
    var table = el('table', 'rejected'), head = el('tr');
    table.id = 'rejected-' + section.number;
    ['Lab number', 'Line', 'Reason'].forEach(function (title, k) {
      var th = el('th', k === 1 ? 'n' : '', title);
      th.addEventListener('click', function () { sortEntries(table, k, th); });
      head.appendChild(th);
    });
    var thead = el('thead');
    thead.appendChild(head);
    table.appendChild(thead);
    var body = el('tbody');
    entries.forEach(function (entry) {
      var tr = el('tr', entry.kind);
      tr.appendChild(el('td', '', entry.lab));
      var line = el('td', 'n', entry.kind === 'skipped' ? entry.line + '\u2013' + entry.lastLine : String(entry.line));
      line.setAttribute('data-line', entry.line);
      tr.appendChild(line);
      var reason = el('td');
      if (entry.kind !== 'rejected') reason.appendChild(el('strong', '', entry.kind + ': '));
      reason.appendChild(document.createTextNode(entry.reason));
      tr.appendChild(reason);
      body.appendChild(tr);
    });
    table.appendChild(body);
    var box = el('div', 'wide');
    box.appendChild(table);
    wrap.appendChild(box);
    return wrap;
  }
  function sortEntries(table, k, th) {
    var ascending = th.getAttribute('aria-sort') !== 'ascending';
    Array.prototype.forEach.call(th.parentNode.cells, function (cell) { cell.removeAttribute('aria-sort'); });
    th.setAttribute('aria-sort', ascending ? 'ascending' : 'descending');
    var rows = Array.prototype.slice.call(table.tBodies[0].rows);
    var key = function (tr) { return k === 1 ? Number(tr.cells[1].getAttribute('data-line')) : tr.cells[k].textContent; };
    rows.sort(function (a, b) {
      var x = key(a), y = key(b), c = k === 1 ? x - y : x.localeCompare(y);
      return ascending ? c : -c;
    });
    rows.forEach(function (tr) { table.tBodies[0].appendChild(tr); });
  }

  // ---- Charts: the station map and graphic mean against sorting ----
  function niceStep(span, most) {
    var steps = [0.01, 0.02, 0.05, 0.1, 0.2, 0.25, 0.5, 1, 2, 2.5, 5, 10, 15, 20, 30, 45, 90];
    for (var k = 0; k < steps.length; ++k) if (span / steps[k] <= most) return steps[k];
    return 90;
  }
  function decimalsOf(step) { return (String(step).split('.')[1] || '').length; }
  // The multiples of `step` from `from` to `to`, each as an exact product.
  function multiples(from, to, step) {
    var values = [];
    for (var k = Math.ceil(from / step - 1e-9); k * step <= to + 1e-9; ++k) values.push(k * step);
    return values;
  }
  function dot(parent, section, r, x, y) {
    var row = section.rows[r], a = svgEl('a', { href: hashOf(rowAnchor(section, r)) });
    var circle = svgEl('circle', { cx: x.toFixed(2), cy: y.toFixed(2), r: 3.5, fill: C.classColours[row[F['class']]],
                                   stroke: '#ffffff', 'stroke-width': 0.6 });
    var title = svgEl('title', {});
    title.textContent = row[F.lab] + ' ' + className(row[F['class']]);
    circle.appendChild(title);
    a.appendChild(circle);
    parent.appendChild(a);
  }
  function chartNote(figure, lines) {
    lines.forEach(function (line) { figure.appendChild(el('p', 'chart-note', line)); });
  }
  // A position is usable when both are numbers in range and not 0, 0 together.
  function usablePosition(latitude, longitude) {
    return isFinite(latitude) && isFinite(longitude) && Math.abs(latitude) <= 90 && Math.abs(longitude) <= 180 &&
           !(latitude === 0 && longitude === 0);
  }
  function degrees(value, positive, negative, decimals) {
    var text = Math.abs(value).toFixed(decimals);
    if (Number(text) === 0) return '0\u00B0';
    if (Number(text) === 180 && positive === 'E') return '180\u00B0';
    return text + '\u00B0' + (value > 0 ? positive : negative);
  }
  function drawMap(section, figure) {
    var rows = section.rows, points = [], left = 0;
    for (var r = 0; r < rows.length; ++r) {
      var lat = fieldNumber(rows[r][F.latitude]), lon = fieldNumber(rows[r][F.longitude]);
      if (usablePosition(lat, lon)) points.push({ r: r, lat: lat, lon: lon }); else ++left;
    }
    figure.appendChild(el('h3', '', 'Stations'));
    if (points.length === 0) {
      figure.appendChild(el('p', 'no-positions', 'No sample of this file has a usable position (a latitude and a ' +
                                                   'longitude that are numbers in range, not 0, 0 together).'));
      return;
    }
    // The longitudes' extent: the circle less its widest gap, so that a run
    // across the 180th meridian is drawn on its shorter side.
    var lons = points.map(function (p) { return p.lon; }).sort(function (a, b) { return a - b; });
    var west = lons[0], east = lons[lons.length - 1], gap = lons[0] + 360 - east;
    for (var k = 1; k < lons.length; ++k) {
      if (lons[k] - lons[k - 1] > gap) { gap = lons[k] - lons[k - 1]; west = lons[k]; east = lons[k - 1] + 360; }
    }
    var unwrap = function (lon) { return lon < west ? lon + 360 : lon; };
    var south = Infinity, north = -Infinity, sum = 0;
    points.forEach(function (p) { south = Math.min(south, p.lat); north = Math.max(north, p.lat); sum += p.lat; });
    var cosine = Math.max(0.05, Math.cos(sum / points.length * Math.PI / 180));
    var spanLon = Math.max(east - west, 0.05), spanLat = Math.max(north - south, 0.05);
    var midLon = (west + east) / 2, midLat = (south + north) / 2;
    spanLon *= 1.16; spanLat *= 1.16;
    var W = 720, plotW = 640, plotH = 420, margin = 50;
    var scale = Math.min(plotW / (spanLon * cosine), plotH / spanLat);
    spanLon = plotW / scale / cosine;
    var H = Math.max(160, Math.min(plotH, spanLat * scale)) + 2 * 30;
    spanLat = (H - 60) / scale;
    var x0 = margin, y0 = 30;
    var X = function (lon) { return x0 + (unwrap(lon) - (midLon - spanLon / 2)) * cosine * scale; };
    var Y = function (lat) { return y0 + ((midLat + spanLat / 2) - lat) * scale; };
    var svg = svgEl('svg', { viewBox: '0 0 ' + W + ' ' + H, role: 'img', 'aria-label': 'station map' });
    svg.setAttribute('class', 'map');
    svg.appendChild(svgEl('rect', { x: x0, y: y0, width: plotW, height: (H - 60).toFixed(2), fill: '#f4f8fb',
                                    stroke: '#888888', 'stroke-width': 0.8 }));
    // The graticule, with its degrees along the left and the bottom.
    var lonStep = niceStep(spanLon, 6), latStep = niceStep(spanLat, 6);
    multiples(midLon - spanLon / 2, midLon + spanLon / 2, lonStep).forEach(function (g) {
      var gx = x0 + (g - (midLon - spanLon / 2)) * cosine * scale;
      svg.appendChild(svgEl('line', { x1: gx.toFixed(2), y1: y0, x2: gx.toFixed(2), y2: (H - 30).toFixed(2),
                                      stroke: '#c8d3dd', 'stroke-width': 0.7 }));
      // Past the 180th meridian the degrees go on from 180 west.
      svgText(svg, gx, H - 14, degrees(((g + 540) % 360) - 180, 'E', 'W', decimalsOf(lonStep)), 10, '#333333',
              'middle');
    });
    multiples(midLat - spanLat / 2, midLat + spanLat / 2, latStep).forEach(function (h) {
      if (Math.abs(h) > 90) return;
      var gy = Y(h);
      svg.appendChild(svgEl('line', { x1: x0, y1: gy.toFixed(2), x2: x0 + plotW, y2: gy.toFixed(2),
                                      stroke: '#c8d3dd', 'stroke-width': 0.7 }));
      svgText(svg, x0 - 5, gy + 3.5, degrees(h, 'N', 'S', decimalsOf(latStep)), 10, '#333333', 'end');
    });
    // Repeated stations fanned round their position so that each stays visible.
    var at = {}, drawn = 0;
    points.forEach(function (p) { var key = p.lat + ',' + p.lon; at[key] = (at[key] || 0) + 1; });
    var placed = {};
    points.forEach(function (p) {
      if (drawn >= C.mostDotsDrawn) return;
      var key = p.lat + ',' + p.lon, count = at[key], k = placed[key] = (placed[key] || 0) + 1;
      var x = X(p.lon), y = Y(p.lat);
      if (count > 1) {
        var ring = 4 + Math.min(count, 24) * 0.35, angle = 2 * Math.PI * (k - 1) / count;
        x += ring * Math.cos(angle);
        y += ring * Math.sin(angle);
      }
      dot(svg, section, p.r, x, y);
      ++drawn;
    });
    figure.appendChild(svg);
    var notes = [];
    if (left > 0) notes.push(grouped(left) + (left === 1 ? ' sample has' : ' samples have') +
                             ' no usable position and ' + (left === 1 ? 'is' : 'are') + ' left out.');
    if (drawn < points.length) notes.push('The first ' + grouped(drawn) + ' of ' + grouped(points.length) +
                                          ' positions are drawn.');
    chartNote(figure, notes);
    figure.appendChild(el('figcaption', '', 'Longitude and latitude of each sample (x scaled by the cosine of the ' +
                                            'mean latitude), coloured by its class; a dot leads to its row.'));
  }
  function drawSortingChart(section, figure) {
    var rows = section.rows, points = [], left = 0;
    rows.forEach(function (row, r) {
      var x = row[F.graphicMean], y = row[F.graphicSorting];
      if (x === null || y === null) ++left; else points.push({ r: r, x: x, y: y });
    });
    figure.appendChild(el('h3', '', 'Graphic mean against sorting'));
    if (points.length === 0) {
      figure.appendChild(el('p', 'no-positions', 'No sample of this file has a graphic mean and sorting.'));
      return;
    }
    var minX = Infinity, maxX = -Infinity, maxY = 0;
    points.forEach(function (p) { minX = Math.min(minX, p.x); maxX = Math.max(maxX, p.x); maxY = Math.max(maxY, p.y); });
    var xStep = niceStep(Math.max(maxX - minX, 1), 10);
    minX = Math.floor(minX / xStep) * xStep;
    maxX = Math.ceil(maxX / xStep) * xStep;
    if (maxX - minX < xStep) maxX = minX + xStep;
    var yStep = niceStep(Math.max(maxY, 0.5), 8);
    var top = Math.ceil(maxY * 1.08 / yStep) * yStep;
    var W = 720, H = 440, L = 60, R = 560, T = 30, B = 390;
    var X = function (v) { return L + (v - minX) * (R - L) / (maxX - minX); };
    var Y = function (v) { return B - v * (B - T) / top; };
    var svg = svgEl('svg', { viewBox: '0 0 ' + W + ' ' + H, role: 'img', 'aria-label': 'graphic mean against sorting' });
    svg.setAttribute('class', 'bivariate');
    svg.appendChild(svgEl('rect', { x: L, y: T, width: R - L, height: B - T, fill: '#ffffff', stroke: '#888888',
                                    'stroke-width': 0.8 }));
    // The gravel, sand, silt and clay ranges of the mean, and the sorting
    // terms' bounds, as guides.
    [[-1, 'gravel | sand'], [4, 'sand | silt'], [8, 'silt | clay']].forEach(function (edge) {
      if (edge[0] <= minX || edge[0] >= maxX) return;
      svg.appendChild(svgEl('line', { x1: X(edge[0]), y1: T, x2: X(edge[0]), y2: B, stroke: '#d9c9a8',
                                      'stroke-dasharray': '4 3' }));
      svgText(svg, X(edge[0]), T - 6, edge[1], 9, '#8a6d3b', 'middle');
    });
    C.terms.sorting.forEach(function (term, k) {
      var from = term[0], to = k + 1 < C.terms.sorting.length ? C.terms.sorting[k + 1][0] : top;
      if (from !== null && from < top) {
        svg.appendChild(svgEl('line', { x1: L, y1: Y(from), x2: R, y2: Y(from), stroke: '#e2e2e2' }));
      }
      var low = from === null ? 0 : from, high = Math.min(to, top);
      if (high > low && Y(low) - Y(high) > 12) svgText(svg, R + 6, (Y(low) + Y(high)) / 2 + 3, term[1], 9, '#555555');
    });
    multiples(minX, maxX, xStep).forEach(function (v) {
      svg.appendChild(svgEl('line', { x1: X(v), y1: B, x2: X(v), y2: B + 4, stroke: '#333333' }));
      svgText(svg, X(v), B + 15, v.toFixed(decimalsOf(xStep)), 9, '#333333', 'middle');
    });
    multiples(0, top, yStep).forEach(function (u) {
      svg.appendChild(svgEl('line', { x1: L - 4, y1: Y(u), x2: L, y2: Y(u), stroke: '#333333' }));
      svgText(svg, L - 6, Y(u) + 3, u.toFixed(decimalsOf(yStep)), 9, '#333333', 'end');
    });
    svgText(svg, (L + R) / 2, B + 34, 'graphic mean, \u03C6', 10, '#333333', 'middle');
    var yTitle = svgText(svg, 16, (T + B) / 2, 'graphic sorting, \u03C6', 10, '#333333', 'middle');
    yTitle.setAttribute('transform', 'rotate(-90 16 ' + (T + B) / 2 + ')');
    var drawn = 0;
    points.forEach(function (p) {
      if (drawn >= C.mostDotsDrawn) return;
      dot(svg, section, p.r, X(p.x), Y(p.y));
      ++drawn;
    });
    figure.appendChild(svg);
    var notes = [];
    if (left > 0) notes.push(grouped(left) + (left === 1 ? ' sample has' : ' samples have') +
                             ' no graphic mean or sorting (a percentile not measured) and ' +
                             (left === 1 ? 'is' : 'are') + ' left out.');
    if (drawn < points.length) notes.push('The first ' + grouped(drawn) + ' of ' + grouped(points.length) +
                                          ' samples are drawn.');
    chartNote(figure, notes);
    figure.appendChild(el('figcaption', '', 'Folk and Ward\u2019s graphic mean and sorting of each sample, ' +
                                            'coloured by its class; a dot leads to its row.'));
  }

  // ---- A sample's detail ----
  function warningWords(row) {
    var words = [], bits = row[F.warnings];
    if (bits & 1) words.push('a class frequency below 0');
    if (bits & 2) words.push('a cumulative percent above 101');
    if (bits & 4) words.push('a percentile not measured');
    return words;
  }
  // The record's part of the distribution picture, as AddDistributionRecord
  // draws it, over the frame the page holds once.
  function drawPicture(section, row) {
    var d = row[F.detail], top = d[D.top], step = d[D.step];
    var svg = svgEl('svg', { viewBox: '0 0 ' + P.width + ' ' + P.height, role: 'img',
                             'aria-label': 'distribution of ' + row[F.lab] });
    svg.setAttribute('class', 'distribution');
    svg.appendChild(svgEl('use', { href: '#frame' }));
    // A value above the axis (an absurd record's) is cut at the frame and
    // marked, and the curve is kept inside it, as in the picture's files.
    var Y = function (percent) { return P.bottom - (P.bottom - P.top) * Math.min(percent, top) / top; };
    var CY = function (percent) {
      var kept = isNaN(percent) ? 0 : Math.min(100, Math.max(0, percent));
      return P.bottom - (P.bottom - P.top) * kept / 100;
    };
    var mark = function (x, value) {
      if (!(value > top)) return;
      var middle = x + half / 2, y = Y(value);
      svg.appendChild(svgEl('path', { d: 'M' + (middle - 4) + ' ' + (y + 7) + 'L' + (middle + 4) + ' ' + (y + 7) + 'L' +
                                          middle + ' ' + (y + 1) + 'Z', fill: '#ffffff' }));
    };
    svgText(svg, P.width / 2, 24, d[D.title], 14, P.ink, 'middle', true);
    svgText(svg, P.width / 2, 41, d[D.caption], 10, P.ink, 'middle');
    for (var percent = 0; percent <= top + 1e-9; percent += step) {
      var y = Y(percent);
      svg.appendChild(svgEl('path', { d: 'M' + P.left + ' ' + y.toFixed(2) + 'L' + P.right + ' ' + y.toFixed(2),
                                      fill: 'none', stroke: P.grid, 'stroke-width': 0.5 }));
      svgText(svg, P.left - 5, y + 3.5, String(Math.round(percent)), 9, P.ink, 'end');
    }
    var y0 = Y(0), marked = d[D.filled] | d[D.raised], curve = 'M' + P.edges[0] + ' ' + CY(0).toFixed(2);
    var half = 0;
    for (var k = 0; k < 19; ++k) {
      var left = P.edges[k] + 2;
      half = (P.edges[k + 1] - P.edges[k] - 4) / 2;
      var original = d[D.original][k], revised = d[D.revised][k];
      if (original > 0) {
        svg.appendChild(svgEl('rect', { x: left.toFixed(2), y: Y(original).toFixed(2), width: half.toFixed(2),
                                        height: (y0 - Y(original)).toFixed(2), fill: P.original }));
        mark(left, original);
      }
      if (revised > 0) {
        svg.appendChild(svgEl('rect', { x: (left + half).toFixed(2), y: Y(revised).toFixed(2), width: half.toFixed(2),
                                        height: (y0 - Y(revised)).toFixed(2),
                                        fill: marked & (1 << k) ? P.marked : P.revised }));
        mark(left + half, revised);
      }
      curve += 'L' + P.edges[k + 1] + ' ' + CY(d[D.cumulative][k]).toFixed(2);
    }
    svg.appendChild(svgEl('path', { d: curve, fill: 'none', stroke: P.curve, 'stroke-width': 1.6 }));
    if (section.pass.smallestX !== null) {
      var x = section.pass.smallestX;
      svg.appendChild(svgEl('path', { d: 'M' + x + ' ' + P.top + 'L' + x + ' ' + P.bottom, fill: 'none',
                                      stroke: P.smallest, 'stroke-width': 1.2, 'stroke-dasharray': '4 3' }));
      svgText(svg, x, P.top - 6, section.pass.smallestLabel, 8.5, P.smallest, 'middle', true);
    }
    svg.appendChild(svgEl('path', { d: 'M' + P.left + ' ' + P.top + 'L' + P.right + ' ' + P.top + 'L' + P.right + ' ' +
                                        P.bottom + 'L' + P.left + ' ' + P.bottom + 'Z',
                                    fill: 'none', stroke: P.ink, 'stroke-width': 1 }));
    return svg;
  }
  function factsTable(caption, rows) {
    var table = el('table', 'facts');
    if (caption) table.appendChild(el('caption', '', caption));
    rows.forEach(function (row) {
      var tr = el('tr');
      tr.appendChild(el('th', '', row[0]));
      for (var k = 1; k < row.length; ++k) tr.appendChild(el('td', typeof row[k] === 'number' ? 'n' : '', row[k]));
      table.appendChild(tr);
    });
    return table;
  }
  function buildDetail(section, r) {
    var row = section.rows[r], d = row[F.detail], fields = d[D.fields];
    var detail = el('section', 'detail');
    detail.id = detailAnchor(section, r);
    detail.setAttribute('role', 'dialog');
    detail.setAttribute('aria-label', 'Sample ' + row[F.lab]);
    var close = el('p', 'close'), back = el('a', '', '\u00D7 close');
    back.href = hashOf(rowAnchor(section, r));
    back.title = 'back to the table';
    close.appendChild(back);
    detail.appendChild(close);
    var heading = el('h3', '', 'Sample ' + row[F.lab]);
    if (row[F.recorded]) heading.appendChild(el('span', 'differs', ' \u2260 recorded'));
    detail.appendChild(heading);
    var body = el('div', 'detail-body');
    body.appendChild(drawPicture(section, row));
    // The class table: original, revised and cumulative percent per class.
    var frequencies = el('table', 'frequencies'), head = el('tr');
    ['Class \u03C6', 'Size', 'Original %', 'Revised %', 'Cumulative %', 'Extrapolation'].forEach(function (title) {
      head.appendChild(el('th', '', title));
    });
    var thead = el('thead');
    thead.appendChild(head);
    frequencies.appendChild(thead);
    var tbody = el('tbody');
    for (var k = 0; k < 19; ++k) {
      var raised = d[D.raised] & (1 << k), filled = d[D.filled] & (1 << k);
      var tr = el('tr', raised || filled ? 'filled' : '');
      tr.appendChild(el('td', 'n', String(k - 5)));
      tr.appendChild(el('td', '', P.sizes[k]));
      tr.appendChild(el('td', 'n', fixed(d[D.original][k])));
      tr.appendChild(el('td', 'n', fixed(d[D.revised][k])));
      tr.appendChild(el('td', 'n', fixed(d[D.cumulative][k])));
      tr.appendChild(el('td', '', raised ? 'raised' : filled ? 'filled' : ''));
      tbody.appendChild(tr);
    }
    frequencies.appendChild(tbody);
    body.appendChild(frequencies);
    var facts = el('div', 'detail-facts');
    var date = [fields[3], fields[4], fields[5]].filter(function (part) { return part !== ''; }).join('/');
    facts.appendChild(factsTable('The sample', [
      ['Field ID', row[F.field]], ['Project ID', fields[0]], ['Cruise ID', fields[1]], ['Requestor', fields[2]],
      ['Date (month/day/year)', date], ['Latitude', row[F.latitude]], ['Longitude', row[F.longitude]],
      ['Depth', row[F.depth]], ['Top', fields[8]], ['Bottom', fields[9]], ['Sample device', fields[6]],
      ['Location', fields[7]], ['Sample weight', fields[10]]]));
    facts.appendChild(factsTable('Fractions and classes', [
      ['Gravel %', fixed(row[F.gravel])], ['Sand %', fixed(row[F.sand])], ['Silt %', fixed(row[F.silt])],
      ['Clay %', fixed(row[F.clay])], ['Class', className(row[F['class']])],
      ['Recorded class', row[F.recorded] || className(row[F['class']])],
      ['Textural group', row[F.texturalGroup] === null ? '' : C.texturalGroups[row[F.texturalGroup]]]]));
    var statistics = factsTable('Statistics, \u03C6', [
      ['Median', fixed(row[F.median]), '', '', ''],
      ['Mean', fixed(row[F.mean]), fixed(row[F.graphicMean]), termOf('meanSize', row[F.meanSizeTerm]),
       fixed(row[F.logMean])],
      ['Sorting', fixed(row[F.deviation]), fixed(row[F.graphicSorting]), termOf('sorting', row[F.sortingTerm]),
       fixed(row[F.logSorting])],
      ['Skewness', fixed(row[F.skewness]), fixed(row[F.graphicSkewness]), termOf('skewness', row[F.skewnessTerm]),
       fixed(row[F.logSkewness])],
      ['Kurtosis', fixed(row[F.kurtosis]), fixed(row[F.graphicKurtosis]), termOf('kurtosis', row[F.kurtosisTerm]),
       fixed(row[F.logKurtosis])]]);
    var statisticsHead = el('tr');
    ['', 'As reported', 'Graphic', 'Graphic term', 'Logarithmic'].forEach(function (title) {
      statisticsHead.appendChild(el('th', '', title));
    });
    statistics.insertBefore(statisticsHead, statistics.querySelector('tr'));
    facts.appendChild(statistics);
    var warnings = warningWords(row);
    if (d[D.warnings]) warnings.push(d[D.warnings]);
    if (warnings.length) {
      var list = el('ul', 'warnings');
      warnings.forEach(function (words) { list.appendChild(el('li', '', words)); });
      facts.appendChild(el('h4', '', 'Warnings'));
      facts.appendChild(list);
    }
    body.appendChild(facts);
    detail.appendChild(body);
    return detail;
  }
  var openDetail = null;
  function closeDetail() {
    if (openDetail) openDetail.parentNode.removeChild(openDetail);
    openDetail = null;
  }
  function showDetail(section, r) {
    closeDetail();
    openDetail = buildDetail(section, r);
    document.body.appendChild(openDetail);
  }

  // ---- Following the address: a section, a row or a detail ----
  function findAnchor(anchor) {
    var m = /^s(\d+)(?:-([rd])(\d+))?$/.exec(anchor);
    if (!m) return null;
    var section = sections[Number(m[1]) - 1];
    if (!section) return null;
    var r = m[2] ? Number(m[3]) - 1 : -1;
    if (r >= section.rows.length) return null;
    return { section: section, kind: m[2] || 's', r: r };
  }
  // The row of a link: shown (the filter cleared where it hid it), brought
  // into the table's box and the window, and marked.
  function showRow(section, r) {
    sections.forEach(function (s) {
      if (s.found !== null) { s.found = null; if (s !== section) drawRows(s, true); }
    });
    if (section.shown.indexOf(r) < 0) {
      section.input.value = '';
      section.filter = '';
      arrange(section);
    }
    section.found = r;
    var place = section.shown.indexOf(r), rowHeight = section.rowHeight || 28;
    section.box.scrollTop = Math.max(0, place * rowHeight - section.box.clientHeight / 2);
    drawRows(section, true);
    var tr = document.getElementById(rowAnchor(section, r));
    if (tr) tr.scrollIntoView({ block: 'center' });
  }
  function follow() {
    var address = parseHash();
    if (address.view && address.view.join(',') !== view.join(',')) {
      view = address.view;
      applyView();
    }
    var target = findAnchor(address.anchor);
    if (!target || target.kind !== 'd') closeDetail();
    if (target && target.kind === 'r') showRow(target.section, target.r);
    if (target && target.kind === 'd' && hasDetail(target.section.rows[target.r])) showDetail(target.section, target.r);
    // A link that names no view (a dot's) keeps the one shown.
    if (!address.view && viewPart()) keepViewInAddress(address.anchor);
  }
  // A link to the address already shown changes nothing the browser would
  // tell: it is followed all the same (a second dot of the same row).
  document.addEventListener('click', function (event) {
    var a = event.target.closest ? event.target.closest('a') : null;
    var href = a ? a.getAttribute('href') : null;
    if (href && href.charAt(0) === '#' && href === location.hash) setTimeout(follow, 0);
  });
  document.addEventListener('keydown', function (event) {
    if (event.key !== 'Escape' || !openDetail) return;
    var back = openDetail.querySelector('.close a');
    location.hash = back.getAttribute('href');
  });

  // ---- Print: every shown row, and every shown row's detail on its own page ----
  var printed = null;
  function beforePrint() {
    if (printed) return;
    printed = el('div', 'printed-details');
    sections.forEach(function (section) {
      section.printing = true;
      drawRows(section, true);
      section.shown.forEach(function (r) {
        if (hasDetail(section.rows[r])) {
          var detail = buildDetail(section, r);
          detail.removeAttribute('id');
          printed.appendChild(detail);
        }
      });
    });
    document.body.appendChild(printed);
  }
  function afterPrint() {
    if (!printed) return;
    printed.parentNode.removeChild(printed);
    printed = null;
    sections.forEach(function (section) { section.printing = false; drawRows(section, true); });
  }
  window.addEventListener('beforeprint', beforePrint);
  window.addEventListener('afterprint', afterPrint);
  var printing = window.matchMedia ? window.matchMedia('print') : null;
  if (printing && printing.addEventListener) {
    printing.addEventListener('change', function (event) { if (event.matches) beforePrint(); else afterPrint(); });
  }

  // ---- The page's sections, built from their data ----
  function buildSection(element) {
    var pass = JSON.parse(element.querySelector('script.pass-data').textContent);
    var items = JSON.parse(element.querySelector('script.records').textContent);
    var section = { number: pass.section, element: element, pass: pass, rows: [], entries: [], keys: {}, widths: {},
                    filter: '', sortColumn: -1, ascending: false, found: null, first: -1, last: -1, groupBoxes: [] };
    items.forEach(function (item) { (Array.isArray(item) ? section.rows : section.entries).push(item); });
    section.order = section.rows.map(function (row, r) { return r; });
    section.shown = section.order;
    var heading = element.querySelector('h2');
    var figures = el('div', 'figures');
    var diagrams = element.querySelector('.diagrams');
    if (diagrams) figures.appendChild(diagrams);
    section.map = el('figure', 'map');
    section.chart = el('figure', 'bivariate');
    figures.appendChild(section.map);
    figures.appendChild(section.chart);
    var samples = el('div', 'samples-part');
    samples.appendChild(el('h3', '', 'Samples'));
    samples.appendChild(buildControls(section));
    samples.appendChild(buildTable(section));
    heading.parentNode.insertBefore(figures, heading.nextSibling);
    figures.parentNode.insertBefore(samples, figures.nextSibling);
    samples.parentNode.insertBefore(buildEntries(section), samples.nextSibling);
    sections[section.number - 1] = section;
    drawHead(section);
    drawRows(section, true);
    return section;
  }
  // The marks of the page's own timeline: when its first rows and its charts were shown.
  var first = parseHash();
  if (first.view) view = first.view;
  var run = document.getElementById('run');
  var header = document.querySelector('header');
  if (run && header) header.parentNode.insertBefore(run, header.nextSibling);
  Array.prototype.forEach.call(document.querySelectorAll('section.pass'), buildSection);
  follow();
  window.addEventListener('hashchange', follow);
  if (performance.mark) performance.mark('rows shown');
  // The charts after the first rows are shown.
  setTimeout(function () {
    sections.forEach(function (section) {
      if (!section) return;
      drawMap(section, section.map);
      drawSortingChart(section, section.chart);
    });
    document.documentElement.setAttribute('data-charts', 'drawn');
    if (performance.mark) performance.mark('charts drawn');
  }, 0);
})();
)JS";
